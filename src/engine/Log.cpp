/*
 * Passes log lines to a replaceable sink, or to stderr while none is set.
 */
#include "engine/Log.h"

#include <cstdio>

namespace Log
{
namespace
{
Sink currentSink;
}

void SetSink(Sink sink)
{
    currentSink = std::move(sink);
}

void Write(Level level, std::string_view line)
{
    if (currentSink)
        currentSink(level, line);
    else
        fmt::print(stderr, "{}\n", line);
}
} // namespace Log
