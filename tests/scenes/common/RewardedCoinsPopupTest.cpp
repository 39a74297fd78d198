/*
 * Plays the coins offer against a fake ad network: first before and after an ad has loaded, then
 * through one whole paid view. The fixture adds the services, the popups and the coin counter by
 * hand and opens the offer with a tap; each test then moves the ad along through `network` and
 * `ads`.
 */
#include "game/analytics/FirebaseEvents.h"
#include "game/player/DataAcces.h"
#include "packages/ads/core/ScriptedAds.h"
#include "packages/localization/Localization.h"
#include "scenes/common/CoinCounter.h"
#include "scenes/common/GamePopups.h"
#include "scenes/common/SceneManagers.h"

namespace
{
class RewardedCoinsPopup : public Fennrook::ScriptedAds
{
protected:
    RewardedCoinsPopup()
    {
        app.Add<Fennrook::Localization>();
        app.Add<Fennrook::EventManager>();
        app.Add<FirebaseEvents>();
        Scenes::BuildPopupStack(SceneRoot().AddChild("Popups"));
        popup = Scenes::AddSceneManagers(SceneRoot())._popUpRewardedCoins;
        Scenes::AddCoinCounter(SceneRoot(), "games");
        StartAds({REWARDED});

        app.Tap("CoinsButton");
        app.Run(0.3f);
    }

    bool Apologises() const
    {
        // Compares with the text of the current language, so the check does not hang on one
        // wording.
        const std::vector<Label*> labels = popup->Object().GetInChildren<Label>();
        return std::ranges::count(labels, Fennrook::Localization::Instance()->GetText("freeCoinsNoVideo"),
                                  &Label::GetText) > 0;
    }

    Ref<PopUpBehaviour> popup;
};
} // namespace

TEST_F(RewardedCoinsPopup, TheButtonIsUnusableAndSaysWhyUntilAnAdHasLoaded)
{
    EXPECT_FALSE(app.CanTap("WatchButton"));
    EXPECT_TRUE(Apologises());

    network->Loads(REWARDED);
    EXPECT_TRUE(app.CanTap("WatchButton"));
    EXPECT_FALSE(Apologises());
}

TEST_F(RewardedCoinsPopup, OnlyAnAdThatPaysEarnsTheCoins)
{
    network->Loads(REWARDED);
    app.Tap("WatchButton");
    EXPECT_THAT(network->calls, testing::Contains("show REWARDED"));
    app.Run(1);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_FALSE(app.CanTap("ClaimButton"));

    // The second that passed above shows that an ad on screen pays nothing. Only this event lets
    // the offer close and the claim be tapped.
    ads->rewarded().OnRewardEarnedEvent(network->Info(), {});
    app.Run(1);
    EXPECT_FALSE(popup->isOpen());
    app.Tap("ClaimButton");
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 50);

    // Other events may be sent as well. "games" is the source that the fixture gave the coin
    // counter.
    EXPECT_THAT(app.attribution.events,
                testing::IsSupersetOf({Fake::SentEvent{"popup_coins_shown", {{"coins_source", "games"}}},
                                       Fake::SentEvent{"popup_coins_watched", {{"coins_watched_source", "games"}}}}));
}
