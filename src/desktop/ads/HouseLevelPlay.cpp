/*
 * Offers house ads through LevelPlay's interface. Each factory method describes its ad in an
 * Order, and a shared template turns the notices of the wrapped HouseAd into events that carry the
 * unit id. A displayed ad reports twice: to its own subscriber, then to the impression handler
 * shared by the whole service. Ads refer to the service's events, so the service must outlive
 * them.
 */
#include "desktop/ads/HouseLevelPlay.h"

namespace Desktop
{
using Platform::LevelPlay;

namespace
{
// What sets one ad apart: the kind to load, and the two texts that its events and impression data
// repeat.
struct Order
{
    HouseAd::Kind kind;
    std::string adFormat;
    std::string unitId;
};

template <class Interface>
class LevelPlayAd : public Interface
{
public:
    LevelPlayAd(HouseAds& house, const LevelPlay::Events& sdkEvents, Order order)
        : _ad(house), _sdkEvents(sdkEvents), _order(std::move(order))
    {
    }

    void Subscribe(LevelPlay::AdEvents events) override
    {
        // Any handler may release this ad, so none of these reaches back into it.
        const std::string unitId = _order.unitId;
        // Built once per subscription and copied into the handler, so repeated impressions carry
        // the same auction id.
        const LevelPlay::ImpressionData impression{
            .adNetwork = "HouseAds", .adFormat = _order.adFormat, .instanceId = unitId, .auctionId = _ad.Id()};
        // The reference is bound to the service's events and not to this ad's member, so it stays
        // valid once the ad is gone, and sees handlers that were subscribed later.
        const auto displayed = [events, unitId, impression, &sdkEvents = _sdkEvents] {
            events.displayed(unitId);
            sdkEvents.impression(impression);
        };
        const auto rewarded = [events, unitId] { events.rewarded(unitId, {.name = "Reward", .amount = 1}); };
        _ad.Listen({.loaded = std::bind_front(events.loaded, unitId),
                    .displayed = displayed,
                    .rewarded = rewarded,
                    .closed = std::bind_front(events.closed, unitId)});
    }
    void Load() override { _ad.Load(_order.kind); }
    void Show() override { _ad.Show(); }

protected:
    HouseAd _ad;

private:
    const LevelPlay::Events& _sdkEvents;
    Order _order;
};

class Banner final : public LevelPlayAd<LevelPlay::BannerAd>
{
public:
    using LevelPlayAd::LevelPlayAd;

    void Hide() override { _ad.Hide(); }
};

class FullScreen final : public LevelPlayAd<LevelPlay::FullScreenAd>
{
public:
    using LevelPlayAd::LevelPlayAd;

    bool IsReady() const override { return _ad.IsReady(); }
};
} // namespace

void HouseLevelPlay::Init(const std::string&)
{
    // Reads _events when the task runs, so handlers subscribed just after Init are still told.
    _house.Post([this] { _events.initSucceeded(); });
}

std::unique_ptr<LevelPlay::BannerAd> HouseLevelPlay::CreateBanner(const std::string& unitId, Size, Position)
{
    // The size and position are ignored.
    return std::make_unique<Banner>(_house, _events, Order{HouseAd::Kind::Banner, "banner", unitId});
}

std::unique_ptr<LevelPlay::FullScreenAd> HouseLevelPlay::CreateInterstitial(const std::string& unitId)
{
    return std::make_unique<FullScreen>(_house, _events, Order{HouseAd::Kind::Cover, "interstitial", unitId});
}

std::unique_ptr<LevelPlay::FullScreenAd> HouseLevelPlay::CreateRewarded(const std::string& unitId)
{
    return std::make_unique<FullScreen>(_house, _events, Order{HouseAd::Kind::RewardedCover, "rewarded", unitId});
}
} // namespace Desktop
