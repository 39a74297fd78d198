/*
 * Offers house ads through AdMob's interface by wrapping one HouseAd in each ad object and passing
 * its notices on as AdMob events. A shared template holds the ad and the subscriber's events. A
 * banner loads when it is told to, while a full-screen ad starts loading as it is constructed and
 * reaches the caller through a task posted after that.
 */
#include "desktop/ads/HouseAdMob.h"

namespace Desktop
{
using Platform::AdMob;

namespace
{
template <class Interface>
class AdMobAd : public Interface
{
public:
    explicit AdMobAd(HouseAds& house) : _ad(house) {}

    void Subscribe(AdMob::AdEvents events) override { _events = std::move(events); }
    AdMob::ResponseInfo GetResponseInfo() const override { return {_ad.Id(), "HouseAds"}; }
    void Destroy() override { _ad.Destroy(); }

protected:
    // Follows the impression with a payment of zero, so code that waits for a paid event still
    // gets one.
    void RecordImpression() const
    {
        _events.impressionRecorded();
        _events.paid({.micros = 0, .currencyCode = "USD"});
    }

    HouseAd _ad;
    AdMob::AdEvents _events;
};

class Banner final : public AdMobAd<AdMob::BannerView>
{
public:
    using AdMobAd::AdMobAd;

    void Load(const AdMob::Request& request) override
    {
        // The handlers look up _events when they fire, so a later Subscribe still takes effect.
        // They are set before the load that they report on.
        _ad.Listen({.loaded = [this] { _events.loaded(); }, .displayed = [this] { RecordImpression(); }});
        // Only the presence of the key counts, not its value.
        _ad.Load(request.extras.contains("collapsible") ? HouseAd::Kind::CollapsibleBanner : HouseAd::Kind::Banner);
    }
    void Show() override { _ad.Show(); }
    void Hide() override { _ad.Hide(); }
    bool IsDestroyed() const override { return _ad.IsDestroyed(); }
};

class FullScreen final : public AdMobAd<AdMob::FullScreenAd>
{
public:
    FullScreen(HouseAds& house, bool rewarded) : AdMobAd(house)
    {
        _ad.Load(rewarded ? HouseAd::Kind::RewardedCover : HouseAd::Kind::Cover);
    }

    bool CanShow() const override { return _ad.IsReady(); }
    void Show(std::function<void(const AdMob::Reward&)> earnedReward) override
    {
        const auto displayed = [this] {
            _events.opened();
            RecordImpression();
        };
        const auto rewarded = [earnedReward] { earnedReward({.type = "Reward", .amount = 1}); };
        // There is no loaded handler here, because LoadFullScreen reports the load itself.
        _ad.Listen({.displayed = displayed, .rewarded = rewarded, .closed = [this] { _events.closed(); }});
        _ad.Show();
    }
};
} // namespace

void HouseAdMob::Initialize(std::function<void(bool)> done)
{
    // Posted, so that done does not run inside the call to Initialize.
    _house.Post([done = std::move(done)] { done(true); });
}

std::shared_ptr<AdMob::BannerView> HouseAdMob::CreateBanner(const std::string&, Size, Position)
{
    return std::make_shared<Banner>(_house);
}

void HouseAdMob::LoadFullScreen(Format format, const std::string&, const Request&, LoadResult done)
{
    // The ad's own load is posted first, so it is ready when it is handed over.
    auto ad =
        std::make_shared<FullScreen>(_house, format == Format::Rewarded || format == Format::RewardedInterstitial);
    _house.Post([ad = std::move(ad), done = std::move(done)] { done(ad, ""); });
}
} // namespace Desktop
