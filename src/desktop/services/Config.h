#pragma once

#include "platform/AppConfig.h"

#include <filesystem>
#include <string>

namespace Desktop
{
/// The project's version: "1.0.0".
std::string GetVersion();

/// All that `--config` can set. As constructed it holds the shipped defaults.
struct Config
{
    struct Firestore
    {
        /// Empty for the document database in the data folder.
        std::string documentsUrl;
        std::string apiKey;
    };

    Platform::AppConfig app{.version = GetVersion()};
    /// A file or a web address; empty for the shipped values alone.
    std::string remoteConfig;
    Firestore firestore;
};

/// Lays a JSON file over the defaults. A relative "remoteConfig" file is looked for beside it.
/// Throws a StartupError that names the first bad key or value.
Config LoadConfig(const std::filesystem::path& file);
} // namespace Desktop
