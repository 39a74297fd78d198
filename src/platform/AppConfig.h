#pragma once

#include <string>

namespace Platform
{
/// What the publisher of a build decides. The values here are the shipped defaults.
struct AppConfig
{
    struct Links
    {
        /// The game's store page is this followed by the package identifier.
        std::string storePrefix = "https://example.org/store/details?id=";
        std::string moreGames = "https://example.org/store/developer";
        std::string crossPromotion = "https://example.org/store/featured";
        std::string facebook = "https://example.org/facebook";
        std::string twitter = "https://example.org/twitter";
        std::string instagram = "https://example.org/instagram";
        std::string tiktok = "https://example.org/tiktok";
        std::string privacyPolicy = "https://example.org/privacy";
    };

    struct Exporter
    {
        bool enabled = false;
        std::string folder = "Assets/_Lettergrid 2.0/Resources/GenBoard/";
    };

    struct AdMobUnits
    {
        /// One unit for each tier of played time.
        struct ByPhase
        {
            std::string high;
            std::string medium;
            std::string normal;
        };

        ByPhase banner;
        ByPhase interstitial;
        std::string rewarded;
        std::string rewardedInterstitial;
        std::string appOpenAd;
    };

    struct LevelPlayUnits
    {
        std::string appKey;
        std::string banner;
        std::string interstitial;
        std::string rewarded;
    };

    struct Ads
    {
        AdMobUnits adMob;
        LevelPlayUnits levelPlay;
        /// Asks for the networks' test units.
        bool testAds = false;
        /// Ads from the first second on, a second apart.
        bool avoidNoAdsPhase = false;
        bool debugger = false;
    };

    std::string productName = "Lettergrid";
    std::string packageIdentifier = "org.example.lettergrid";
    std::string version;
    Links links;
    Ads ads;
    Exporter exporter;
};
} // namespace Platform
