/*
 * Installs itself as the log's receiver on construction, then sends each message to standard error
 * and the file as one stamped line until destruction.
 */
#include "desktop/services/LogSink.h"

#include <fmt/chrono.h>

#include <cstdio>

namespace Desktop
{
namespace
{
std::string_view NameOf(Log::Level level)
{
    return level == Log::Level::Info ? "info" : level == Log::Level::Warning ? "warning" : "error";
}
} // namespace

LogSink::LogSink(std::filesystem::path file, const Platform::Clock& clock) : _file(std::move(file)), _clock(clock)
{
    Log::SetSink([this](Log::Level level, std::string_view message) { Write(level, message); });
}

LogSink::~LogSink()
{
    // The installed callback holds `this`, so it must go before the members do.
    Log::SetSink({});
}

void LogSink::Write(Log::Level level, std::string_view message)
{
    const auto now = _clock.UtcNow().time_since_epoch();
    // Rounding down keeps the remainder from being negative, even before 1970.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const std::string line = fmt::format("{:%F %T}.{:03} [{}] {}", fmt::gmtime(std::time_t{seconds.count()}),
                                         (now - seconds).count(), NameOf(level), message);
    std::fprintf(stderr, "%s\n", line.c_str());
    _file.Append(line);
}
} // namespace Desktop
