/*
 * Starts the whole game with fake services and checks that the ads, the remote configuration and
 * the consent form are connected to it. Settings of the fake world have to be made before the menu
 * is awaited, because the launch reads them on the way there.
 */
#include "packages/ads/core/AdsManager.h"
#include "scenes/menu/MenuFixture.h"

#include <nlohmann/json.hpp>

namespace
{
using Fennrook::AdPhase;
using Fennrook::AdsManager;

class AdsWiring : public MenuFixture
{
protected:
    // The fake remote configuration starts out with the values of the bundled document, so a test
    // changes just the entry it is about.
    AdsWiring()
    {
        nlohmann::json::parse(app.resources.LoadText("RemoteConfig").value()).get_to(app.remoteConfig.values);
    }
};

TEST_F(AdsWiring, ANewPlayerHasThreeMinutesWithoutAdsEvenIfTheFetchNeverEnds)
{
    // Without this info the fetch has no outcome, and the launch must go on regardless.
    app.remoteConfig.info.reset();
    AwaitMenu();
    const auto ads = AdsManager::Instance();
    EXPECT_EQ(ads->TimeBetweenFullScreenAdShow(), 90);

    // Eighteen steps of ten seconds make the three minutes. The phase is read before each step, so
    // the last check without ads falls at about 170 seconds.
    for (int tick = 1; tick <= 18; ++tick)
    {
        EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NO_ADS) << tick;
        app.clock.Advance(10);
        app.Step();
    }
    EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::HIGH_CPM);
}

TEST_F(AdsWiring, OnlyARemoteDocumentOffersTheMenusPopupAtTheStart)
{
    AwaitMenu();
    EXPECT_FALSE(IsShown("RatePopup"));
    EXPECT_EQ(app.Logged("ERROR"), 0);

    app.remoteConfig.values["popups"] =
        R"({"popups":[{"name":"rate","anyConditions":[{"game_moment":"start_app","session_count":2}]}]})";
    // The condition asks for the second session, which this relaunch starts.
    RelaunchAfter(std::chrono::hours{1});
    EXPECT_TRUE(IsShown("RatePopup"));
}

TEST_F(AdsWiring, TheDebuggerOutlivesScenesAndAnswersItsButtons)
{
    AwaitMenu();
    const auto ads = AdsManager::Instance();
    ads->ShowDebugger();
    app.Step();
    ReloadMenu();

    Tap("ClearLogButton");
    Tap("RemoveAdsButton");
    // The pattern has to match the whole text: twelve characters and a single message. Anything
    // logged before the clearing would break it.
    EXPECT_THAT(TextsOf("LogView"), testing::ElementsAre(testing::MatchesRegex(".{12}Non on demand Ads disabled\n")));
    Tap("RestoreAdsButton");
    EXPECT_FALSE(ads->IsAdRemoved());
    Tap("DebuggerButton");
    EXPECT_FALSE(app.CanTap("RemoveAdsButton"));
}

TEST_F(AdsWiring, TheMenuComesWithinThreeSecondsWithTheConfiguredUnitsLoaded)
{
    app.config.ads.adMob.rewarded = "unit";
    ASSERT_TRUE(app.RunUntil([] { return SceneManager::ActiveName() == "Menu"; }, 3));
    EXPECT_TRUE(AdsManager::Instance()->rewarded().loaded());
    EXPECT_EQ(app.adMob.Last(Platform::AdMob::Format::Rewarded).unitId, "unit");
    EXPECT_TRUE(app.levelPlay.rewardedAds.empty());

    Tap("SettingsButton");
    ASSERT_TRUE(app.CanTap("SoundToggle"));
    // No consent was required in this run, so the settings offer no way back to the form.
    EXPECT_FALSE(app.CanTap("PrivacyButton"));
}

TEST_F(AdsWiring, InRussiaOnlyLevelPlayIsAskedForAds)
{
    app.device.country = "RU";
    app.config.ads.levelPlay = {.appKey = "key", .interstitial = "interstitial", .rewarded = "rewarded"};
    // The country decides which network is used, and AdMob must not have created a single ad.
    AwaitMenu();
    EXPECT_EQ(app.levelPlay.appKey, "key");
    EXPECT_EQ(app.levelPlay.interstitials.at(0)->unitId, "interstitial");
    EXPECT_EQ(app.levelPlay.rewardedAds.at(0)->unitId, "rewarded");
    EXPECT_TRUE(app.adMob.ads.empty());
}

TEST_F(AdsWiring, NoSdkStartsBeforeConsentAndTheSettingsReopenTheForm)
{
    Fake::Consent& consent = app.adMob.consent;
    consent.Require();
    AwaitMenu();
    // The form is still open, so neither network may have been configured.
    EXPECT_FALSE(app.adMob.configuration || app.levelPlay.appKey);

    consent.Dismiss(Platform::Consent::Status::Obtained);
    app.Run(0.5f);
    EXPECT_TRUE(AdsManager::Instance()->rewarded().loaded());
    EXPECT_EQ(app.attribution.dataSharingLimited, true);
    EXPECT_TRUE(app.attribution.optedIn);

    Tap("SettingsButton");
    Tap("PrivacyButton");
    EXPECT_TRUE(consent.IsFormUp());
}
} // namespace
