/*
 * Checks two separate ways of asking for a rating: the game's own reminder, shown through the
 * popup queue, and the popup that the remote configuration triggers after a game. In both, closing
 * is only a postponement while rating or declining is final, and relaunches show that the answer
 * is kept. The fakes in app record the review requests, opened links, analytics events and ads
 * from which the tests read the outcome.
 */
#include "engine/Runtime.h"
#include "game/player/DataAcces.h"
#include "game/popups/RateNativo.h"
#include "packages/popups/RemoteConfigPopupsManager.h"
#include "packages/rate/RatePopup.h"
#include "scenes/common/SharedScene.h"

#include <algorithm>

namespace
{
struct RateReminder : SharedScene
{
    // Asks the queue for the reminder and tells whether it came up; false is a valid answer that
    // several tests expect.
    bool Appears()
    {
        Queue().ShowPopUpRateReminder();
        Settle();
        return app.CanTap("RateButton");
    }

    /// Leaves the game and comes back twice, which is when an app-open ad is due.
    bool TwoReturnsBringAnAppOpenAd()
    {
        const auto shown = [this] {
            return std::ranges::count_if(app.adMob.ads, [](const auto& ad) {
                return ad->format == Platform::AdMob::Format::AppOpen && ad->shown;
            });
        };
        // Only the rise matters, as the list may hold ads from an earlier call.
        const auto before = shown();
        for (const bool paused : {true, false, true, false})
        {
            app.GetRuntime().SetPaused(paused);
            Settle();
        }
        return shown() > before;
    }

    void LaunchAgain()
    {
        app.Relaunch(Build());
        DataAcces::RestartRateShown();
        Settle();
    }
};

struct RemoteRatePopup : SharedScene
{
    RemoteRatePopup()
    {
        // The one popup listed is tied to the end of a game, the moment that AppearsAfterAGame
        // reports.
        app.remoteConfig.values["popups"] =
            R"({"popups": [{"name": "rate", "anyConditions": [{"game_moment": "game_finish"}]}]})";
    }

    bool AppearsAfterAGame()
    {
        Fennrook::RemoteConfigPopupsManager::Instance()->GameFinished(1);
        Settle();
        return app.CanTap("RateButton");
    }

    // Tries in the running game and again after a relaunch, so an answer held only in memory would
    // fail.
    void ExpectItNeverComesBack()
    {
        EXPECT_FALSE(AppearsAfterAGame());
        app.Relaunch(Build());
        Settle();
        EXPECT_FALSE(AppearsAfterAGame());
    }
};
} // namespace

TEST_F(RateReminder, ClosedWithoutAChoiceItWaitsForTheNextLaunch)
{
    ASSERT_TRUE(Appears());
    TapAndSettle("CloseButton");
    EXPECT_FALSE(Appears());

    LaunchAgain();
    EXPECT_TRUE(Appears());
    // One view for each launch; the refused call in between logs none.
    EXPECT_EQ(app.Sent("popup_rate_view").size(), 2);
}

TEST_F(RateReminder, RatingAsksForAReviewAndEndsTheRemindersEvenIfThatFails)
{
    app.review.requestSucceeds = false;
    ASSERT_TRUE(Appears());
    TapAndSettle("RateButton");
    // With the review request failing, the store page is opened instead.
    EXPECT_EQ(app.device.openedUrls, std::vector{app.config.links.storePrefix + app.config.packageIdentifier});
    EXPECT_THAT(app.Sent("manual_rate"), testing::ElementsAre(testing::ElementsAre("pop up")));
    EXPECT_TRUE(Queue().IsThereQueuedPopUps());

    // The game's own buttons, unlike the package's, work again after an error.
    RateNativo::Instance()->Rate();
    EXPECT_EQ(app.review.requests, 2);

    LaunchAgain();
    EXPECT_EQ(app.settings.GetInt("Rated"), 1);
    EXPECT_FALSE(Appears());
}

TEST_F(RateReminder, TheReturnFromTheReviewBringsNoAppOpenAd)
{
    ASSERT_TRUE(Appears());
    TapAndSettle("RateButton");
    EXPECT_FALSE(TwoReturnsBringAnAppOpenAd());
    // The exemption is used up by the first pair of returns.
    EXPECT_TRUE(TwoReturnsBringAnAppOpenAd());
}

TEST_F(RateReminder, DecliningIsForGood)
{
    ASSERT_TRUE(Appears());
    TapAndSettle("DeclineButton");
    LaunchAgain();
    EXPECT_FALSE(Appears());
    EXPECT_EQ(app.review.requests, 0);
}

TEST_F(RateReminder, ATapOutsideTheWindowClosesItAndATapOnItDoesNot)
{
    ASSERT_TRUE(Appears());
    app.Tap(app.Find("Stars"));
    EXPECT_TRUE(Queue()._PopUpRateReminder->isOpen());

    // The button lies outside the window, so the tap on it closes the reminder.
    app.Tap(app.Find("CoinsButton"));
    Settle();
    EXPECT_FALSE(Queue()._PopUpRateReminder->isOpen());
    EXPECT_TRUE(app.CanTap("CoinsButton"));
}

TEST_F(RemoteRatePopup, ItComesBackUntilThePlayerDeclinesForGood)
{
    ASSERT_TRUE(AppearsAfterAGame());
    TapAndSettle("CloseButton");
    EXPECT_FALSE(Fennrook::RatePopup::IsShown());

    ASSERT_TRUE(AppearsAfterAGame());
    TapAndSettle("DeclineButton");
    ExpectItNeverComesBack();
    EXPECT_EQ(app.review.requests, 0);
}

TEST_F(RemoteRatePopup, RatingAsksForAReviewAndIsFinal)
{
    ASSERT_TRUE(AppearsAfterAGame());
    TapAndSettle("RateButton");
    EXPECT_EQ(app.review.launches, 1);
    ExpectItNeverComesBack();
}
