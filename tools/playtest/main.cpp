/*
 * Reads the launch options, builds a Driver from them and serves commands from standard input,
 * with the answers on standard output. The option callbacks fill one shared options object, and
 * the launch callback adds the data folder and the config before the Driver is made.
 */
#include "desktop/CommandLine.h"
#include "playtest/Driver.h"
#include "playtest/Protocol.h"
#include "playtest/Values.h"

#include <csignal>
#include <iostream>
#include <limits>

namespace
{
// Leaves the target alone when there is no value, and returns whether there was one. The
// forwarding reference lets a temporary tuple from std::tie be the target, so one pair sets both
// width and height.
template <class Target, class Value>
bool Assign(Target&& target, const std::optional<Value>& value)
{
    if (value)
        target = *value;
    return value.has_value();
}
} // namespace

int main(int argc, char** argv)
{
    using namespace Playtest;

    // The callbacks below hold references to this, so it must outlive the call to Run.
    Driver::Options options;
    Desktop::CommandLine commandLine("playtest", "Plays Lettergrid by commands, with no window, on a virtual clock.");
    commandLine.RequireDataFolder();
    commandLine.AddOption("--seed", "1", "Seeds the random generator", [&](const std::string& text) {
        return Assign(options.seed, ParseNumber<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max()));
    });
    commandLine.AddOption("--locale", "en_US", "The player's language and country", [&](const std::string& text) {
        options.locale = text;
        return !text.empty();
    });
    commandLine.AddOption("--now", "2026-03-07T12:00:00Z", "The time of the launch",
                          [&](const std::string& text) { return Assign(options.now, ParseUtcTime(text)); });
    commandLine.AddOption("--size", "1080x1920", "The screen in pixels", [&](const std::string& text) {
        return Assign(std::tie(options.width, options.height), ParseSize(text));
    });
    commandLine.SetFooter("The values shown are the defaults.\n\n" + std::string(COMMAND_HELP));

    return commandLine.Run(argc, argv, [&](Desktop::CommandLine::Launch launch) {
        // A reader that goes away ends the run like the end of the input does, with the game saved.
        std::signal(SIGPIPE, SIG_IGN);

        options.dataFolder = std::move(launch.dataFolder);
        options.config = std::move(launch.config);
        Driver driver(options);
        Serve(driver, std::cin, std::cout);
    });
}
