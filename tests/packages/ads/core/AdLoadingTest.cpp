/*
 * Drives the ad manager through a scripted adapter and checks when it asks for an ad, retries,
 * replaces or drops one. A test starts the manager, plays the SDK's answers by hand, lets time
 * pass and compares the recorded adapter calls, in order, with the expected ones. TakeCalls
 * empties the record, so a comparison covers just what came since the last one. While one format
 * loads the others wait in a queue, and a failed or silent load gives way to the next.
 */
#include "packages/ads/core/ScriptedAds.h"

#include "engine/Time.h"

namespace Fennrook
{
namespace
{
using AdLoading = ScriptedAds;

TEST_F(AdLoading, LoadsOneAtATimeAndPassesOverAFormatThatIsNotServed)
{
    StartAds({INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, APP_OPEN});
    ads->LoadInterstitial();
    EXPECT_EQ(network->TakeCalls(), Calls{"create INTERSTITIAL"});

    network->FailsToLoad(INTERSTITIAL);
    EXPECT_EQ(network->TakeCalls(), Calls{"create REWARDED"});
    network->Loads(REWARDED);
    // REWARDED_INTERSTITIAL comes next in the list, but the adapter does not serve it, so the
    // queue moves straight on to APP_OPEN.
    EXPECT_EQ(network->TakeCalls(), Calls{"create APP_OPEN"});
    network->Loads(APP_OPEN);

    app.Run(2);
    EXPECT_EQ(network->TakeCalls(), Calls{"create INTERSTITIAL"});
    network->Loads(INTERSTITIAL);
    app.Run(130);
    // The unserved format stays marked as requested and is not tried again: its message is still
    // logged just once after 130 seconds.
    EXPECT_TRUE(ads->rewardedInterstitial().requested());
    EXPECT_EQ(app.Logged("SCRIPTED does not implement CreateRewardedInterstitial"), 1);
}

TEST_F(AdLoading, LoadsSideBySideWithoutTheQueue)
{
    ads->m_queueRequests = false;
    StartAds({INTERSTITIAL, REWARDED});
    EXPECT_EQ(network->TakeCalls(), (Calls{"create INTERSTITIAL", "create REWARDED"}));
}

TEST_F(AdLoading, ADestroyedBannerHoldsNobodyUp)
{
    StartAds({INTERSTITIAL});
    ads->ShowBanner(false);
    ads->LoadRewarded();
    ads->DestroyBanner();
    // The new request joins behind REWARDED instead of taking the place of the one just withdrawn.
    ads->ShowBanner(false);
    ads->LoadAppOpen();
    network->calls.clear();

    network->Loads(INTERSTITIAL);
    EXPECT_EQ(network->TakeCalls(), Calls{"create REWARDED"}) << "the first request went with its banner";
    network->Loads(REWARDED);
    // Destroying a banner while it loads ends its turn at once, so APP_OPEN need not wait for an
    // answer or a time-out.
    ads->DestroyBanner();
    EXPECT_EQ(network->TakeCalls(), (Calls{"create BANNER", "destroy BANNER", "create APP_OPEN"}));
}

TEST_F(AdLoading, ABannerDestroyedWhileItWaitsInTheQueueIsNeverMade)
{
    StartAds({INTERSTITIAL});
    ads->ShowBanner(false);
    ads->DestroyBanner();
    network->calls.clear();

    network->Loads(INTERSTITIAL);
    EXPECT_EQ(network->TakeCalls(), Calls{});
}

TEST_F(AdLoading, ASilentLoadFailsAMinuteAfterItBegan)
{
    StartAds({INTERSTITIAL, REWARDED, APP_OPEN});
    app.Run(50);
    // REWARDED begins to load at second 50, when INTERSTITIAL answers, so its minute ends at 110
    // and not at 60.
    network->Loads(INTERSTITIAL);
    network->calls.clear();

    app.Run(59);
    EXPECT_EQ(network->TakeCalls(), Calls{}) << "waiting in the queue does not count";
    app.Run(1);
    EXPECT_EQ(network->TakeCalls(), (Calls{"destroy REWARDED", "create APP_OPEN"}));
    network->Loads(APP_OPEN);
    // A time-out counts as a failed load, with the same first wait of 2 seconds.
    app.Run(2);
    EXPECT_EQ(network->TakeCalls(), Calls{"create REWARDED"});
    EXPECT_TRUE(ads->interstitial().loaded());
}

TEST_F(AdLoading, BacksOffOnRealTimeAndStartsFromFourSecondsAfterASuccess)
{
    // Fails the current load and measures the seconds until the next adapter call, which is the
    // retry. The limit of 200 lies well above the longest wait of 64.
    const auto secondsToRetry = [this] {
        network->calls.clear();
        const double start = app.clock.Seconds();
        network->FailsToLoad(REWARDED);
        app.RunUntil([this] { return !network->calls.empty(); }, 200);
        return std::lround(app.clock.Seconds() - start);
    };
    StartAds({REWARDED});
    // With game time stopped, the retries can come only if the waits run on real time.
    Time::SetScale(0);

    for (const int delay : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_EQ(secondsToRetry(), delay);
    network->Loads(REWARDED);
    network->ShowsAndCloses(REWARDED);
    EXPECT_EQ(secondsToRetry(), 4);
    EXPECT_EQ(app.Logged("[REWARDED.OnLoadFailedEvent]\t\nSCRIPTED\nNext load attempt in 4 seconds..."), 2);
}

TEST_F(AdLoading, ReloadsAfterACloseButNotAfterAFailedShow)
{
    StartAdsLoaded({REWARDED});
    ads->LoadRewarded();
    EXPECT_EQ(app.Logged("REWARDED is already loaded. UpdateRequest cancelled"), 1);
    ads->ShowRewarded();
    // A second Show during a show returns true, but the adapter gets no second call, as the list
    // below proves.
    EXPECT_TRUE(ads->rewarded().Show());
    network->ShowsAndCloses(REWARDED);
    EXPECT_EQ(network->TakeCalls(), (Calls{"show REWARDED", "create REWARDED"}));

    network->Loads(REWARDED);
    ads->ShowRewarded();
    // Empties the adapter's stock without an event. The 70 seconds that follow exceed the longest
    // retry wait of 64, so a late reload would be seen.
    network->held.clear();
    ads->rewarded().OnShowFailedEvent({"SCRIPTED", "unit", "no room"});
    app.Run(70);
    EXPECT_FALSE(ads->rewarded().Show());
    EXPECT_EQ(network->TakeCalls(), Calls{"show REWARDED"});
    EXPECT_EQ(app.Logged("[REWARDED.OnShowFailedEvent]\t\nSCRIPTED\t\nAd Unit ID: unit\t\nError: no room"), 1);
}

TEST_F(AdLoading, ReplacesAnAppOpenAdAfterFourHours)
{
    StartAdsLoaded({APP_OPEN});
    // Four hours are 14,400 seconds, so this stops two seconds short.
    Skip(14'398);
    EXPECT_EQ(network->TakeCalls(), Calls{});
    Skip(2);
    EXPECT_EQ(network->TakeCalls(), (Calls{"destroy APP_OPEN", "create APP_OPEN"}));
}

TEST_F(AdLoading, ABannerWaitsForTheSdkAndShowsWhenItHasLoaded)
{
    ads->m_autoRequestAdFormats = {};
    app.Step();
    ads->ShowBanner(true);
    ads->ShowBanner(true);
    EXPECT_FALSE(ads->rewarded().Show());
    EXPECT_EQ(network->TakeCalls(), Calls{});
    EXPECT_EQ(app.Logged("REWARDED not loaded"), 0) << "a show before the SDK is ready fails quietly";

    network->Ready();
    network->Loads(BANNER);
    ads->HideBanner();
    ads->ShowBanner(false);
    EXPECT_EQ(network->TakeCalls(), (Calls{"create BANNER", "show BANNER", "hide BANNER", "show BANNER"}));
    EXPECT_EQ(ads->currentBanner(), BannerType::NORMAL);
}

TEST_F(AdLoading, ABannerThatWasShownAndDestroyedIsMadeAgainAtTheNextShow)
{
    StartAds();
    for (int level = 1; level <= 2; ++level)
    {
        ads->ShowBanner(false);
        network->Loads(BANNER);
        ads->DestroyBanner();
        EXPECT_EQ(ads->currentBanner(), BannerType::NONE) << level;
        EXPECT_FALSE(ads->banner().showing()) << level;
        EXPECT_FALSE(ads->banner().loaded()) << level;
    }
    EXPECT_EQ(network->TakeCalls(), (Calls{"create BANNER", "show BANNER", "destroy BANNER", "create BANNER",
                                           "show BANNER", "destroy BANNER"}));
}

TEST_F(AdLoading, ABannerThatIsNoLongerWantedStaysAway)
{
    app.Step();
    ads->ShowBanner(false);
    ads->DestroyBanner();
    network->Ready();
    EXPECT_EQ(network->TakeCalls(), Calls{"destroy BANNER"});

    ads->ShowBanner(false);
    ads->HideBanner();
    network->Loads(BANNER);
    // The second hide comes with the load: a banner hidden while loading is hidden again instead
    // of shown.
    EXPECT_EQ(network->TakeCalls(), (Calls{"create BANNER", "hide BANNER", "hide BANNER"}));
}

TEST_F(AdLoading, ABannerThatWasShownWhileLoadingIsRetriedAndShownAfterATimeOut)
{
    StartAds();
    ads->ShowBanner(false);
    // The adapter claims a banner but sends no loaded event, so the request still runs into its
    // time-out.
    network->held.insert(BANNER);
    ads->ShowBanner(false);
    network->calls.clear();

    // 60 seconds to the time-out and 2 more to the retry.
    app.Run(62);
    network->Loads(BANNER);
    EXPECT_EQ(network->TakeCalls(), (Calls{"destroy BANNER", "create BANNER", "show BANNER"}));
}
} // namespace
} // namespace Fennrook
