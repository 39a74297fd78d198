#pragma once

#include "desktop/ads/HouseAd.h"
#include "platform/LevelPlay.h"

namespace Desktop
{
/// House ads behind LevelPlay's interface. They pay nothing, and every banner takes the one place that the game keeps
/// free.
class HouseLevelPlay final : public Platform::LevelPlay
{
public:
    explicit HouseLevelPlay(HouseAds& house) : _house(house) {}

    std::string GetPluginVersion() const override { return "house"; }

    // House ads need no setting up, and run whether or not the game does.
    void SetMetaData(const std::string&, const std::string&) override {}
    void ValidateIntegration() override {}
    void SetPauseGame(bool) override {}

    void Subscribe(Events events) override { _events = std::move(events); }
    void Init(const std::string& appKey) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, Size size, Position position) override;
    std::unique_ptr<FullScreenAd> CreateInterstitial(const std::string& unitId) override;
    std::unique_ptr<FullScreenAd> CreateRewarded(const std::string& unitId) override;

private:
    HouseAds& _house;
    Events _events;
};
} // namespace Desktop
