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

    std::string productName = "Lettergrid";
    std::string packageIdentifier = "org.example.lettergrid";
    std::string version;
    Links links;
    Exporter exporter;
};
} // namespace Platform
