/*
 * Plays the ad SDK in memory: each ad made here shares a record with one of the owner's lists, so
 * a test can read it and raise its events by hand. The start, the loads and the full-screen shows
 * answer through the queue of continuations, not inside the call. Subscribe has to come before
 * such an answer runs, since the answer calls the stored events.
 */
#include "support/FakeLevelPlay.h"

namespace Fake
{
namespace
{
template <class Interface>
struct RecordedAd : Interface
{
    RecordedAd(LevelPlay& owner, LevelPlay::Records& list, LevelPlay::Record known)
        : sdk(owner), record(list.emplace_back(std::make_shared<LevelPlay::Record>(std::move(known))))
    {
    }
    // The list keeps the record alive, so a test can still see that the ad is gone.
    ~RecordedAd() override { record->released = true; }

    void Subscribe(LevelPlay::AdEvents events) override { record->events = std::move(events); }
    void Load() override
    {
        Answer([error = sdk.loadError](LevelPlay::Record& ad) {
            ad.loaded = !error;
            error ? ad.events.loadFailed(*error) : ad.events.loaded(ad.unitId);
        });
    }

    void Answer(std::function<void(LevelPlay::Record&)> answer)
    {
        // Holds the record and not the ad, which may be destroyed before the queue runs. A
        // released ad then gets no answer.
        sdk.later.push_back([ad = record, answer] {
            if (!ad->released)
                answer(*ad);
        });
    }

    LevelPlay& sdk;
    std::shared_ptr<LevelPlay::Record> record;
};

struct Banner : RecordedAd<LevelPlay::BannerAd>
{
    using RecordedAd::RecordedAd;

    void Show() override { record->shown = true; }
    void Hide() override { record->shown = false; }
};

struct FullScreen : RecordedAd<LevelPlay::FullScreenAd>
{
    using RecordedAd::RecordedAd;

    // Nothing here clears `shown` for a full-screen ad, so each is ready for one show.
    bool IsReady() const override { return record->loaded && !record->shown; }
    void Show() override
    {
        record->shown = true;
        if (sdk.playsOut)
            Answer([](LevelPlay::Record& ad) {
                ad.events.displayed(ad.unitId);
                ad.events.rewarded(ad.unitId, {"Reward", 1});
                ad.events.closed(ad.unitId);
            });
    }
};
} // namespace

void LevelPlay::Init(const std::string& key)
{
    appKey = key;
    // Reads initError when the queue runs, whereas Load copies loadError at the call.
    later.push_back([this] { initError ? events.initFailed(*initError) : events.initSucceeded(); });
}

std::unique_ptr<LevelPlay::BannerAd> LevelPlay::CreateBanner(const std::string& unitId, Size size, Position position)
{
    return std::make_unique<Banner>(*this, banners, Record{unitId, size, position});
}

std::unique_ptr<LevelPlay::FullScreenAd> LevelPlay::CreateInterstitial(const std::string& unitId)
{
    return std::make_unique<FullScreen>(*this, interstitials, Record{unitId});
}

std::unique_ptr<LevelPlay::FullScreenAd> LevelPlay::CreateRewarded(const std::string& unitId)
{
    return std::make_unique<FullScreen>(*this, rewardedAds, Record{unitId});
}
} // namespace Fake
