/*
 * Stands in for the consent service and the ad SDK without a network. Calls that would answer
 * asynchronously put their callback into a queue named later, so the caller always gets control
 * back first. Each ad shares a Record with the SDK's list, through which tests see what was asked
 * for and fire events themselves. Consent forms stay open until Dismiss is called.
 */
#include "support/FakeAdMob.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Fake
{
namespace
{
struct ConsentForm : Consent::Form
{
    explicit ConsentForm(Consent& service) : consent(service) {}
    void Show(std::function<void(const Consent::MaybeError&)> dismissed) override
    {
        consent.onDismissed = std::move(dismissed);
    }

    Consent& consent;
};

// The record is shared with sdk.ads and outlives the ad object, so destroyed and released can
// still be read afterwards. Numbering starts at response1, as the record is added before its id is
// made.
template <class Interface>
struct RecordedAd : Interface
{
    RecordedAd(AdMob& owner, AdMob::Record known)
        : sdk(owner), record(std::make_shared<AdMob::Record>(std::move(known)))
    {
        sdk.ads.push_back(record);
        record->responseId = "response" + std::to_string(sdk.ads.size());
    }
    ~RecordedAd() override { record->released = true; }

    void Subscribe(AdMob::AdEvents events) override { record->events = std::move(events); }
    AdMob::ResponseInfo GetResponseInfo() const override { return {record->responseId, "FakeAdapter"}; }
    void Destroy() override { record->destroyed = true; }

    // Captures the record and not the ad, which may be gone when the queue runs; the answer is
    // then dropped. Events are looked up at that time, so subscribing after the load still works.
    void Answer(std::function<void(const AdMob::Record&)> answer)
    {
        sdk.later.push_back([ad = record, answer] {
            if (!ad->destroyed && !ad->released)
                answer(*ad);
        });
    }

    AdMob& sdk;
    std::shared_ptr<AdMob::Record> record;
};

struct Banner : RecordedAd<AdMob::BannerView>
{
    using RecordedAd::RecordedAd;

    void Load(const AdMob::Request& request) override
    {
        record->request = request;
        // The error is copied when the load starts, so changing loadError later does not affect a
        // request under way.
        Answer([error = sdk.loadError](const AdMob::Record& ad) {
            error ? ad.events.loadFailed(*error) : ad.events.loaded();
        });
    }
    void Show() override { record->shown = true; }
    void Hide() override { record->shown = false; }
    bool IsDestroyed() const override { return record->destroyed; }
};

struct FullScreen : RecordedAd<AdMob::FullScreenAd>
{
    using RecordedAd::RecordedAd;

    bool CanShow() const override { return !record->shown && !record->destroyed; }
    void Show(std::function<void(const AdMob::Reward&)> earnedReward) override
    {
        record->shown = true;
        record->earnedReward = std::move(earnedReward);
        // Otherwise the ad stays open until a test calls its closed event. The reward comes before
        // closed, and ads without a reward callback skip it.
        if (sdk.playsOut)
            Answer([](const AdMob::Record& ad) {
                ad.events.opened();
                ad.events.impressionRecorded();
                if (ad.earnedReward)
                    ad.earnedReward({"Reward", 1});
                ad.events.closed();
            });
    }
};
} // namespace

void Consent::Update(bool underAgeOfConsent, std::function<void(const MaybeError&)> done)
{
    updates.push_back(underAgeOfConsent);
    later.push_back([done, error = updateError] { done(error); });
}

void Consent::LoadForm(std::function<void(std::shared_ptr<Form>, const MaybeError&)> done)
{
    ++formLoads;
    // Reads loadError when the queue runs, unlike Update, which copies its error at the call.
    later.push_back([this, done] { done(loadError ? nullptr : std::make_shared<ConsentForm>(*this), loadError); });
}

void Consent::Require(Status soFar)
{
    status = soFar;
    privacyOptions = PrivacyOptions::Required;
}

void Consent::Dismiss(Status outcome, const MaybeError& error)
{
    // The status is set first so that the callback sees the outcome. The stored callback is
    // cleared before it runs, so it may show another form without losing the new one. A form must
    // have been shown, since calling an empty function throws.
    status = outcome;
    std::exchange(onDismissed, nullptr)(error);
}

std::string AdMob::GetTestUnitId(Format format) const
{
    return "test" + std::to_string(static_cast<int>(format));
}

void AdMob::Initialize(std::function<void(bool)> done)
{
    // With startSucceeds empty, done is never called, as if the start hung.
    if (startSucceeds)
        later.push_back([done, succeeds = *startSucceeds] { done(succeeds); });
}

std::shared_ptr<AdMob::BannerView> AdMob::CreateBanner(const std::string& unitId, Size size, Position position)
{
    return std::make_shared<Banner>(*this, Record{Format::Banner, unitId, {}, size, position});
}

void AdMob::LoadFullScreen(Format format, const std::string& unitId, const Request& request, LoadResult done)
{
    // The ad is recorded even if its load fails, and the queued callback keeps it alive until it
    // has been answered.
    auto ad = std::make_shared<FullScreen>(*this, Record{format, unitId, request});
    later.push_back([ad, done, error = loadError] { done(error ? nullptr : ad, error.value_or("")); });
}

int AdMob::Count(Format format) const
{
    return static_cast<int>(std::ranges::count(ads, format, &Record::format));
}

// Searches from the newest ad backwards and throws if there is none, so a test stops with a clear
// message.
AdMob::Record& AdMob::Last(Format format) const
{
    const auto found = std::ranges::find(ads.rbegin(), ads.rend(), format, &Record::format);
    if (found == ads.rend())
        throw std::runtime_error("no AdMob ad of that format has been asked for");
    return **found;
}
} // namespace Fake
