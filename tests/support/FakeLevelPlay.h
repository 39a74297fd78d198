#pragma once

#include "platform/LevelPlay.h"
#include "support/Later.h"

#include <map>

namespace Fake
{
/// By default it starts, every load succeeds, and a full-screen ad that is shown is watched to its end and closed.
struct LevelPlay : Platform::LevelPlay
{
    /// What is known of one ad, also after its release. A test raises its events by hand.
    struct Record
    {
        std::string unitId;
        Size size{};
        Position position{};
        AdEvents events;
        bool loaded = false;
        /// Of a banner, until it is hidden.
        bool shown = false;
        bool released = false;
    };
    using Records = std::vector<std::shared_ptr<Record>>;

    explicit LevelPlay(Later& queue) : later(queue) {}
    std::string GetPluginVersion() const override { return "8.8"; }
    void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
    void Subscribe(Events given) override { events = std::move(given); }
    void ValidateIntegration() override {}
    void Init(const std::string& key) override;
    void SetPauseGame(bool paused) override { gamePaused = paused; }
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, Size size, Position position) override;
    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& unitId) override;

    Later& later;
    /// The start fails with it.
    std::optional<std::string> initError;
    /// Every load fails with it.
    std::optional<std::string> loadError;
    bool playsOut = true;

    Events events;
    std::map<std::string, std::string> metaData;
    std::optional<std::string> appKey;
    bool gamePaused = false;
    Records banners;
    Records interstitials;
    Records rewardedAds;
};
} // namespace Fake
