/*
 * Wraps a CLI11 parser for the programs around the game. The constructor and the Add calls declare
 * the flags, which has to happen before Run. Run parses the arguments, loads the config file,
 * hands both to the program and turns the outcome into an exit status.
 */
#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Desktop
{
namespace
{
constexpr int BAD_USAGE = 2;

// CLI11 takes an empty string from a check as approval, and any other text as the error message.
std::string RefuseEmpty(const std::string& path)
{
    return path.empty() ? "the path is empty" : "";
}
} // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program))
{
    _parser->set_version_flag("--version", program + " " + GetVersion());
    // The parser keeps a reference to the member and writes to it during the parse, so the value
    // counts only after that.
    _parser->add_option("--data-dir", _dataFolder, "The folder of the player's progress")
        ->type_name("DIR")
        ->check(RefuseEmpty);
    _parser->add_option("--config", _configFile, "A JSON file to lay over the shipped settings")
        ->type_name("FILE")
        ->check(RefuseEmpty);
}

// Defined here because the header only declares CLI::App, and the unique_ptr needs the whole type
// to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::RequireDataFolder()
{
    _parser->get_option("--data-dir")->required();
}

void CommandLine::AddOption(const std::string& flag, const std::string& example, const std::string& description,
                            std::function<bool(const std::string&)> take)
{
    // Captures by copy, since the parser calls this in Run, long after the arguments of AddOption
    // may be gone.
    const auto read = [=, take = std::move(take)](const std::string& value) {
        if (!take(value))
            throw CLI::ValidationError(flag, fmt::format("'{}' is not a value like {}", value, example));
    };
    _parser->add_option_function<std::string>(flag, read, description)->type_name(example);
}

void CommandLine::SetFooter(const std::string& text)
{
    _parser->footer(text);
}

int CommandLine::Run(int argc, const char* const* argv, const std::function<void(Launch)>& program)
{
    Launch launch;
    try
    {
        _parser->parse(argc, argv);
        // An empty name can only mean that the flag was not given, since RefuseEmpty turns down an
        // empty value. The load is inside this try so that a bad config file ends with status 2,
        // like a bad flag.
        launch = {_dataFolder, _configFile.empty() ? Config{} : LoadConfig(_configFile)};
    }
    catch (const CLI::Success& helpOrVersion)
    {
        // CLI11 reports --help and --version by throwing. This type is a std::exception too, so it
        // must be caught before the general case, or asking for help would count as bad usage.
        return _parser->exit(helpOrVersion);
    }
    catch (const std::exception& error)
    {
        return Fail(error, BAD_USAGE);
    }

    try
    {
        program(std::move(launch));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        return Fail(error, EXIT_FAILURE);
    }
}

int CommandLine::Fail(const std::exception& error, int status) const
{
    std::fprintf(stderr, "%s: %s\n", _parser->get_name().c_str(), error.what());
    return status;
}
} // namespace Desktop
