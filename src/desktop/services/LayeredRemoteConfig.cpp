/*
 * Answers look-ups from two layers, the fetched values over the shipped ones. The constructor
 * fills the shipped layer and, when there is a remote source, the fetched one from the cache. A
 * fetch reads a file or sends a request, and both ways end in `Activate`, which parses the text,
 * updates the cache and replaces the fetched layer. A fetch that fails leaves that layer as it
 * was.
 */
#include "desktop/services/LayeredRemoteConfig.h"

#include "desktop/services/Files.h"
#include "desktop/services/Json.h"
#include "desktop/services/StartupError.h"
#include "engine/Log.h"
#include "platform/Url.h"

#include <nlohmann/json.hpp>

namespace Desktop
{
namespace
{
using FetchInfo = Platform::RemoteConfig::FetchInfo;
using FetchStatus = Platform::RemoteConfig::FetchStatus;
using Values = std::map<std::string, std::string>;

constexpr std::size_t MaxBytes = 1 << 20;
constexpr float TimeoutSeconds = 5;

// Null entries are left out, so the layer below shows through: `{"a":null,"b":3,"c":"x"}` gives b
// as "3" and c as "x".
Rules::Result<Values> ParseValues(std::string_view text)
{
    const auto object = ParseJsonObject(text);
    if (!object)
        return object.GetError();

    Values values;
    for (const auto& [key, value] : object->items())
    {
        if (!value.is_null())
            values.emplace(key, value.is_string() ? value.get<std::string>() : ToJsonText(value));
    }
    return values;
}

// A missing or oversized file is parsed as empty text, which is not valid JSON, so it ends as an
// error too.
Rules::Result<Values> ReadValues(const std::filesystem::path& file)
{
    return ParseValues(ReadFile(file, MaxBytes).value_or(""));
}

FetchInfo Failure(std::string reason)
{
    return {FetchStatus::Failure, std::move(reason)};
}
} // namespace

LayeredRemoteConfig::LayeredRemoteConfig(Sources sources, Platform::Http& http, Continuations& continuations)
    : _sources(std::move(sources)), _http(http), _continuations(continuations)
{
    auto shipped = ReadValues(_sources.shipped);
    if (!shipped)
        throw StartupError(fmt::format("{}: {}", _sources.shipped.string(), shipped.GetError().what));
    _shipped = std::move(*shipped);

    // Leaves an earlier run's cache unread, so that it cannot cover the shipped values.
    if (_sources.remote.empty())
        return;
    // A cache that is missing, as on a first run, or damaged is passed over without an error.
    if (auto kept = ReadValues(_sources.cache))
        _fetched = std::move(*kept);
}

void LayeredRemoteConfig::FetchAndActivate(std::function<void(const FetchInfo&)> done)
{
    // Even with nothing to fetch, `done` goes through the queue instead of being called from here.
    // The other two ways capture `this`, so this object must still exist when they run.
    if (_sources.remote.empty())
        _continuations.Post([done = std::move(done)] { done({FetchStatus::Success}); });
    else if (!Platform::IsWebUrl(_sources.remote))
        _continuations.Post([this, done = std::move(done)] { done(FetchFile()); });
    else
        _http.Send({.url = _sources.remote, .timeoutSeconds = TimeoutSeconds, .maxBytes = MaxBytes},
                   [this, done = std::move(done)](const Platform::HttpResponse& response) { done(Receive(response)); });
}

std::string LayeredRemoteConfig::GetValue(const std::string& key) const
{
    // The first layer that has the key wins, even with an empty text. A key in neither gives an
    // empty text.
    for (const Values* layer : {&_fetched, &_shipped})
    {
        if (const auto entry = layer->find(key); entry != layer->end())
            return entry->second;
    }
    return {};
}

FetchInfo LayeredRemoteConfig::FetchFile()
{
    const auto text = ReadFile(_sources.remote, MaxBytes);
    return text ? Activate(*text) : Failure(_sources.remote + " is not a readable file of at most 1 MB");
}

FetchInfo LayeredRemoteConfig::Receive(const Platform::HttpResponse& response)
{
    if (response.status == 200)
        return Activate(response.body);
    return Failure(response.status == 0 ? response.error : fmt::format("HTTP status {}", response.status));
}

// Replaces the whole layer instead of merging: a key that the new text lacks falls back to its
// shipped value.
FetchInfo LayeredRemoteConfig::Activate(const std::string& text)
{
    auto values = ParseValues(text);
    if (!values)
        return Failure(values.GetError().what);

    // Unchanged values cost no write. A failed write is only logged, because the new values still
    // serve this run. The comparison has to come before the move below.
    if (*values != _fetched && !ReplaceFile(_sources.cache, text))
        Log::Warning("Cannot write {}", _sources.cache.string());
    _fetched = std::move(*values);
    return {FetchStatus::Success};
}
} // namespace Desktop
