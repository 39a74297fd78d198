/*
 * Gives a test a folder of its own, a log it can search and a virtual clock. Launch starts
 * headless services on them, and Await and Settle turn their polling into a blocking call.
 * Launching twice with one data folder plays two runs of the game.
 */
#pragma once

#include "desktop/services/DesktopServices.h"
#include "engine/Log.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

namespace Desktop
{
/// A temporary folder, and the log's lines until DesktopServices takes the log over.
class Sandbox : public testing::Test
{
protected:
    Sandbox()
    {
        // With characters that mean something in SQLite's URIs.
        std::string name = testing::TempDir() + "lettergrid ?#%-XXXXXX";
        // mkdtemp overwrites the six X's in place, so it needs the string's own buffer.
        folder = mkdtemp(name.data());
        Log::SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }

    ~Sandbox() override
    {
        // The sink captures this object, so it must go before `log` does.
        Log::SetSink({});
        std::filesystem::remove_all(folder);
    }

    DesktopServices Launch(Config config = {}, std::string_view dataFolder = "data")
    {
        return DesktopServices(
            {.dataFolder = folder / dataFolder, .config = std::move(config), .headless = true, .clock = clock});
    }

    /// Gives `start` a continuation, and polls until that has been called.
    template <class Answer>
    static Answer Await(DesktopServices& services, auto start)
    {
        std::optional<Answer> answer;
        start([&](const Answer& given) { answer = given; });
        EXPECT_FALSE(answer) << "answered from inside the call";
        Settle(services);
        // Throws if the services fell idle without calling the continuation.
        return answer.value();
    }

    static void Settle(DesktopServices& services)
    {
        // Polls at least once, and has no time limit.
        for (services.Poll(); services.IsBusy(); services.Poll())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    static void Write(const std::filesystem::path& file, std::string_view content) { std::ofstream(file) << content; }

    // A missing file reads as empty, so check `exists` where the difference matters.
    static std::string Read(const std::filesystem::path& file)
    {
        std::ostringstream content;
        content << std::ifstream(file).rdbuf();
        return content.str();
    }

    auto CountLogged(std::string_view part) const
    {
        return std::ranges::count_if(log, [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    std::filesystem::path folder;
    std::vector<std::string> log;
    Platform::VirtualClock clock{Platform::DateTime()};
};
} // namespace Desktop
