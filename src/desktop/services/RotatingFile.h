#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>

namespace Desktop
{
/// Lines in a file that never grows without bound: a full "x.log" moves on to "x.1.log", and the oldest is dropped.
class RotatingFile
{
public:
    explicit RotatingFile(std::filesystem::path file);
    ~RotatingFile();

    /// The line is in the file when this returns. While the disk refuses, lines are dropped and that is logged once.
    void Append(std::string_view line);

private:
    struct Sink;

    std::filesystem::path _file;
    std::unique_ptr<Sink> _sink;
    std::chrono::steady_clock::time_point _nextAttempt;
    bool _failing = false;
};
} // namespace Desktop
