/*
 * Formats an error for reading; without a file the line is dropped too.
 */
#include "rules/Result.h"

#include <fmt/core.h>

namespace Rules
{

std::string Error::ToString() const
{
    if (file.empty())
        return what;
    return line > 0 ? fmt::format("{}:{}: {}", file, line, what) : fmt::format("{}: {}", file, what);
}

} // namespace Rules
