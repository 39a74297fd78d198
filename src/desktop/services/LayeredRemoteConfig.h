#pragma once

#include "desktop/services/Continuations.h"
#include "platform/Http.h"
#include "platform/RemoteConfig.h"

#include <filesystem>
#include <map>

namespace Desktop
{
/// The shipped values, with the last good fetch laid over them. Each is a JSON object of key to text, in which a value
/// that is not a text stands for its own JSON.
class LayeredRemoteConfig final : public Platform::RemoteConfig
{
public:
    struct Sources
    {
        std::filesystem::path shipped;
        /// A file or a web address. With none, every fetch succeeds and the shipped values alone count.
        std::string remote;
        /// Where the last good fetch is kept across runs.
        std::filesystem::path cache;
    };

    /// Throws StartupError when the shipped values cannot be read.
    LayeredRemoteConfig(Sources sources, Platform::Http& http, Continuations& continuations);

    void FetchAndActivate(std::function<void(const FetchInfo&)> done) override;
    std::string GetValue(const std::string& key) const override;

private:
    FetchInfo FetchFile();
    FetchInfo Receive(const Platform::HttpResponse& response);
    FetchInfo Activate(const std::string& text);

    Sources _sources;
    Platform::Http& _http;
    Continuations& _continuations;
    std::map<std::string, std::string> _shipped;
    std::map<std::string, std::string> _fetched;
};
} // namespace Desktop
