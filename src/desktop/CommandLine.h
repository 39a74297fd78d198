#pragma once

#include "desktop/services/Config.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace CLI
{
class App;
}

namespace Desktop
{
/// The flags that every program around the game takes (--data-dir, --config, --version, --help), and their common way
/// of failing: one line on standard error, and status 2 for a bad flag or config file or 1 for anything else.
class CommandLine
{
public:
    struct Launch
    {
        /// Empty when none was named.
        std::filesystem::path dataFolder;
        Config config;
    };

    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    void RequireDataFolder();
    /// `take` answers false for a value that it does not understand; `example` is one that it does.
    void AddOption(const std::string& flag, const std::string& example, const std::string& description,
                   std::function<bool(const std::string&)> take);
    /// Follows the flags in the help.
    void SetFooter(const std::string& text);

    /// Reads the arguments, calls `program` unless they say otherwise, and gives the exit status.
    int Run(int argc, const char* const* argv, const std::function<void(Launch)>& program);

private:
    int Fail(const std::exception& error, int status) const;

    std::unique_ptr<CLI::App> _parser;
    std::string _dataFolder;
    std::string _configFile;
};
} // namespace Desktop
