/*
 * Reads the JSON configuration into a Config by way of a tree of Reader functions shaped like the
 * file. Schema builds the tree, in which each leaf holds a reference to the one field it fills and
 * each Object passes its members on by name. LoadConfig calls ReadConfig, which parses the text,
 * runs the tree over it and then checks what concerns several fields at once. A failure at any of
 * these steps is a StartupError, to which LoadConfig adds the file's name.
 */
#include "desktop/services/Config.h"

#include "desktop/services/Files.h"
#include "desktop/services/Json.h"
#include "desktop/services/StartupError.h"
#include "platform/Url.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <map>

namespace Desktop
{
namespace
{
using nlohmann::json;

constexpr std::size_t MaxFileBytes = 1 << 20;

/// Stores a value in its place, or throws. `key` is the value's full name: "links.twitter".
using Reader = std::function<void(const json& value, const std::string& key)>;

// The key goes into the message in quotes, as in: "ads.testAds" must be true or false.
void Require(bool holds, const std::string& key, std::string_view expected)
{
    if (!holds)
        throw StartupError(fmt::format("\"{}\" must be {}", key, expected));
}

Reader Switch(bool& target)
{
    // Holds a reference, so the target must outlive the reader.
    return [&target](const json& value, const std::string& key) {
        Require(value.is_boolean(), key, "true or false");
        target = value.get<bool>();
    };
}

Reader Text(std::string& target, std::string_view expected = "a text", bool (*accepts)(std::string_view) = nullptr)
{
    // `expected` is copied as a view, not as text, so it must point at something lasting, such as
    // a literal. The target is held by reference.
    return [=, &target](const json& value, const std::string& key) {
        // The order matters: get<std::string>() on a value of another type would throw json's own
        // exception instead of a StartupError.
        Require(value.is_string() && (!accepts || accepts(value.get<std::string>())), key, expected);
        target = value.get<std::string>();
    };
}

Reader Link(std::string& target)
{
    return Text(target, "an http, https or market address", Platform::IsOpenableUrl);
}

Reader Object(std::map<std::string, Reader> members)
{
    return [members = std::move(members)](const json& object, const std::string& key) {
        Require(object.is_object(), key, "an object");
        // Walks the file's members, not the schema's, so a field that the file leaves out keeps
        // its default.
        for (const auto& [name, value] : object.items())
        {
            // The root is read with an empty key, so its members get no leading dot: "links"
            // first, then "links.twitter".
            const std::string memberKey = key.empty() ? name : key + '.' + name;
            const auto member = members.find(name);
            // A misspelt key stops the start here; otherwise its setting would silently have no
            // effect.
            if (member == members.end())
                throw StartupError("unknown key " + ToJsonText(json(memberKey)));
            member->second(value, memberKey);
        }
    };
}

bool IsFileOrWebUrl(std::string_view source)
{
    return Platform::IsWebUrl(source) || source.find("://") == std::string_view::npos;
}

Reader UnitsByPhase(Platform::AppConfig::AdMobUnits::ByPhase& units)
{
    return Object({{"high", Text(units.high)}, {"medium", Text(units.medium)}, {"normal", Text(units.normal)}});
}

Reader Schema(Config& config)
{
    // References into the caller's Config, which the returned reader goes on using after this
    // function has ended.
    auto& links = config.app.links;
    auto& ads = config.app.ads;
    auto& exporter = config.app.exporter;
    // clang-format off
    return Object({
        {"remoteConfig", Text(config.remoteConfig, "a file or an http or https address", IsFileOrWebUrl)},
        {"firestore", Object({
            {"documentsUrl", Text(config.firestore.documentsUrl, "an http or https address", Platform::IsWebUrl)},
            {"apiKey", Text(config.firestore.apiKey)},
        })},
        {"links", Object({
            {"storePrefix", Link(links.storePrefix)},
            {"moreGames", Link(links.moreGames)},
            {"crossPromotion", Link(links.crossPromotion)},
            {"facebook", Link(links.facebook)},
            {"twitter", Link(links.twitter)},
            {"instagram", Link(links.instagram)},
            {"tiktok", Link(links.tiktok)},
            {"privacyPolicy", Link(links.privacyPolicy)},
        })},
        {"ads", Object({
            {"adMob", Object({
                {"banner", UnitsByPhase(ads.adMob.banner)},
                {"interstitial", UnitsByPhase(ads.adMob.interstitial)},
                {"rewarded", Text(ads.adMob.rewarded)},
                {"rewardedInterstitial", Text(ads.adMob.rewardedInterstitial)},
                {"appOpen", Text(ads.adMob.appOpenAd)},
            })},
            {"levelPlay", Object({
                {"appKey", Text(ads.levelPlay.appKey)},
                {"banner", Text(ads.levelPlay.banner)},
                {"interstitial", Text(ads.levelPlay.interstitial)},
                {"rewarded", Text(ads.levelPlay.rewarded)},
            })},
            {"testAds", Switch(ads.testAds)},
            {"avoidNoAdsPhase", Switch(ads.avoidNoAdsPhase)},
            {"debugger", Switch(ads.debugger)},
        })},
        {"exporter", Object({
            {"enabled", Switch(exporter.enabled)},
            {"folder", Text(exporter.folder)},
        })},
    });
    // clang-format on
}

Config ReadConfig(const std::filesystem::path& file)
{
    const auto text = ReadFile(file, MaxFileBytes);
    if (!text)
        throw StartupError("not a readable file of at most 1 MB");
    const auto root = ParseJsonObject(*text);
    if (!root)
        throw StartupError(root.GetError().what);

    Config config;
    // The reader is used up within this statement, while `config` is in place. If it throws, the
    // half-filled Config is dropped with it.
    Schema(config)(*root, "");
    // A key without an address is an error, but an address without a key is accepted.
    Require(config.firestore.apiKey.empty() || !config.firestore.documentsUrl.empty(), "firestore.documentsUrl",
            "given along with the API key");
    // From "/home/me/game.json", "remote.json" becomes "/home/me/remote.json"; an absolute path
    // replaces the folder and stays as it is. An empty value is skipped, or it would turn into the
    // folder itself.
    if (!config.remoteConfig.empty() && !Platform::IsWebUrl(config.remoteConfig))
        config.remoteConfig = file.parent_path() / config.remoteConfig;
    return config;
}
} // namespace

std::string GetVersion()
{
    return LETTERGRID_VERSION;
}

Config LoadConfig(const std::filesystem::path& file)
{
    try
    {
        return ReadConfig(file);
    }
    catch (const StartupError& error)
    {
        throw StartupError(fmt::format("{}: {}", file.string(), error.what()));
    }
}
} // namespace Desktop
