#pragma once

#include "desktop/services/RotatingFile.h"
#include "engine/Log.h"
#include "platform/Clock.h"

namespace Desktop
{
/// While it lives, the application log goes to standard error and to a rotating file, stamped with the clock's UTC.
class LogSink
{
public:
    LogSink(std::filesystem::path file, const Platform::Clock& clock);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    void Write(Log::Level level, std::string_view message);

    RotatingFile _file;
    const Platform::Clock& _clock;
};
} // namespace Desktop
