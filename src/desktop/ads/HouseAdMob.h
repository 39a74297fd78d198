#pragma once

#include "desktop/ads/HouseAd.h"
#include "desktop/ads/HouseConsent.h"
#include "platform/AdMob.h"

namespace Desktop
{
/// House ads behind AdMob's interface. They pay nothing, and every banner takes the one place that the game keeps free.
class HouseAdMob final : public Platform::AdMob
{
public:
    HouseAdMob(HouseAds& house, HouseConsent& consent) : _house(house), _consent(consent) {}

    std::string GetVersion() const override { return "house"; }
    std::string GetTestUnitId(Format) const override { return "house-test"; }

    // House ads are fit for everyone and know nothing of the player.
    void SetIosAppPauseOnBackground(bool) override {}
    void SetRequestConfiguration(const RequestConfiguration&) override {}

    void Initialize(std::function<void(bool)> done) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, Size size, Position position) override;
    void LoadFullScreen(Format format, const std::string& unitId, const Request& request, LoadResult done) override;
    void RunOnMainThread(std::function<void()> action) override { _house.Post(std::move(action)); }
    Platform::Consent& GetConsent() override { return _consent; }

private:
    HouseAds& _house;
    HouseConsent& _consent;
};
} // namespace Desktop
