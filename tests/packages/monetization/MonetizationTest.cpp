/*
 * Follows ad revenue, start-up and app-open ads from the scripted ad network to what the fake
 * services receive. The fixture builds on Networks and adds a FirebaseManager before each test;
 * senders, awaiters and buttons go in before StartAds. The awaiter's two outcomes are collected in
 * heard, so a comparison also shows that nothing was announced twice.
 */
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "packages/ads/Networks.h"
#include "packages/events/FirebaseManager.h"
#include "packages/monetization/MonetizationSystemAwaiter.h"
#include "packages/monetization/OutboundButtons.h"
#include "packages/monetization/RevenueSenders.h"
#include "packages/rate/RateNativo.h"

namespace Fennrook::Monetization
{
namespace
{
struct MonetizationTest : Networks
{
    MonetizationTest() { app.Add<FirebaseManager>(); }

    MonetizationSystemAwaiter& AddAwaiter()
    {
        auto& awaiter = app.Add<MonetizationSystemAwaiter>();
        awaiter.OnAllSystemsInitialized.Add(&app, [this] { heard.emplace_back("ready"); });
        awaiter.OnTimeOut.Add(&app, [this] { heard.emplace_back("time-out"); });
        return awaiter;
    }

    bool TwoReturnsShowAnAppOpenAd()
    {
        // Pauses and resumes the runtime twice, and looks for the ad only after the second return.
        for (const bool paused : {true, false, true, false})
            app.GetRuntime().SetPaused(paused);
        return ads->appOpen().showing();
    }
};

TEST_F(MonetizationTest, RevenueReachesBothServicesWithOnlyTheFieldsThatAreKnown)
{
    // The list belongs to the Firebase sender alone, so the Singular sender still reports
    // "Ignored". Names must match in case: "bare" does not hold back "Bare".
    app.Add<OnPaidAdFirebaseEventSender>().ignoredPlatforms = {"Ignored", "bare"};
    app.Add<OnPaidAdSingularEventSender>();
    StartAds();
    ads->AdOnPaidEvent({}, {"Full", "USD", 0.5, "BID", "network", "banner", "id", "name", "auction", "placement"});
    ads->AdOnPaidEvent({}, {"Bare", "EUR"});
    ads->AdOnPaidEvent({}, {"Ignored", "EUR"});

    const Fake::SentEvent full{"ad_impression",
                               {{"ad_platform", "Full"},
                                {"currency", "USD"},
                                {"value", 0.5},
                                {"ad_source", "network"},
                                {"ad_unit_id", "id"},
                                {"ad_unit_name", "name"},
                                {"ad_impression_id", "auction"},
                                {"ad_placement_name", "placement"},
                                {"ad_type", "banner"},
                                {"ad_precision", "BID"}}};
    // Texts that were left empty are omitted, but the value is sent even when it is 0.
    const Fake::SentEvent bare{"ad_impression", {{"ad_platform", "Bare"}, {"currency", "EUR"}, {"value", 0.0}}};
    EXPECT_THAT(app.analytics.events, testing::ElementsAre(full, bare));

    const auto none = std::nullopt;
    EXPECT_THAT(app.attribution.revenues,
                testing::ElementsAre(testing::FieldsAre("Full", "USD", 0.5, "network", "id", "name", "auction",
                                                        "placement", "banner", "BID"),
                                     testing::FieldsAre("Bare", "EUR", 0, none, none, none, none, none, none, none),
                                     testing::Field(&Platform::Attribution::AdRevenue::platform, "Ignored")));
}

TEST_F(MonetizationTest, TheAwaiterChecksOnceAfterItsMinimumEvenBeyondItsMaximum)
{
    // The minimum holds the check back: nothing is heard at 5.5 seconds. By 15.5 seconds the ads
    // are ready, so "ready" is the single answer and no time-out comes with it.
    AddAwaiter()._minWaitSeconds = 6;
    StartAds();
    app.Run(5.5f);
    EXPECT_EQ(heard, Texts{});
    app.Run(10);
    EXPECT_EQ(heard, Texts{"ready"});
}

TEST_F(MonetizationTest, TheAwaiterTimesOutOnceAndOnRealTime)
{
    // With the time scale at 0 only real time moves on. The limit of 2.5 seconds is noticed
    // between 2.9 and 3.1 seconds, not at once. Ads that start after that no longer bring a
    // "ready".
    AddAwaiter()._maxWaitSeconds = 2.5f;
    Time::SetScale(0);
    app.Run(2.9f);
    EXPECT_EQ(heard, Texts{});
    app.Run(0.2f);
    EXPECT_EQ(heard, Texts{"time-out"});
    StartAds();
    app.Run(5);
    EXPECT_EQ(heard, Texts{"time-out"});
}

TEST_F(MonetizationTest, TheAwaiterWaitsForAnalyticsAsWellAsAds)
{
    // Without an analytics status the awaiter runs into its default limit within the 6 seconds,
    // although the ads are initialized by then.
    app.analytics.status.reset();
    AddAwaiter();
    StartAds();
    app.Run(6);
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(heard, Texts{"time-out"});
}

TEST_F(MonetizationTest, NoAppOpenAdGreetsTheReturnFromALinkOrARating)
{
    app.Add<RateNativo>();
    auto& link = app.Add<LinkButton>();
    link.button = app.Add<Button>();
    link.url = "https://example.org/a";
    auto& rate = app.Add<RateButton>();
    rate.button = app.Add<Button>();
    StartAds();

    link.button->onClick.Raise();
    EXPECT_EQ(app.device.openedUrls, Texts{link.url});
    // Each click excuses both returns that follow it. The last check, with no click before it,
    // shows that an ad was available all along and that the excuse does not linger.
    EXPECT_FALSE(TwoReturnsShowAnAppOpenAd());

    rate.button->onClick.Raise();
    EXPECT_EQ(app.review.requests, 1);
    EXPECT_FALSE(TwoReturnsShowAnAppOpenAd());

    EXPECT_TRUE(TwoReturnsShowAnAppOpenAd());
}
} // namespace
} // namespace Fennrook::Monetization
