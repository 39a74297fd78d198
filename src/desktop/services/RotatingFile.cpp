#include "desktop/services/RotatingFile.h"

#include "engine/Log.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <utility>

namespace Desktop
{
namespace
{
constexpr std::size_t MaxBytes = 4 << 20;
constexpr std::size_t OlderFiles = 2;
// spdlog sleeps between its attempts to open a file, which would stall the frame at every line.
constexpr std::chrono::minutes RestAfterFailure{1};
} // namespace

struct RotatingFile::Sink
{
    explicit Sink(const std::filesystem::path& path) : file(path.string(), MaxBytes, OlderFiles)
    {
        file.set_pattern("%v");
    }

    spdlog::sinks::rotating_file_sink_st file;
};

RotatingFile::RotatingFile(std::filesystem::path file) : _file(std::move(file)) {}

RotatingFile::~RotatingFile() = default;

void RotatingFile::Append(std::string_view line)
{
    const auto now = std::chrono::steady_clock::now();
    if (now < _nextAttempt)
        return;
    try
    {
        if (!_sink)
            _sink = std::make_unique<Sink>(_file);
        _sink->file.log({"", spdlog::level::info, line});
        _sink->file.flush();
        _failing = false;
    }
    catch (const spdlog::spdlog_ex& error)
    {
        _sink.reset();
        // Set before logging: this may be the log's own file.
        _nextAttempt = now + RestAfterFailure;
        if (!std::exchange(_failing, true))
            Log::Warning("{}", error.what());
    }
}
} // namespace Desktop
