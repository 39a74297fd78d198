/*
 * Follows the launch from the loader scene to the menu: what GameLoader waits for, how long it
 * waits and what it saves beforehand. The fixture opens an empty "Loader" scene, puts a GameLoader
 * into it and measures the game time until "Menu" is active. Tests hold the loader up by leaving
 * out a manager or by making a service hang. The last test covers LaunchSettings, which picks the
 * frame rate, in an app of its own.
 */
#include "game/menu/GameLoader.h"

#include "engine/Time.h"
#include "game/menu/LaunchSettings.h"
#include "game/player/DataAcces.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/events/FirebaseManager.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

#include <limits>

namespace
{
class GameLoaderTest : public testing::Test
{
protected:
    // False means that the time ran out with the loader still waiting. The app can then be run on
    // from where it stands.
    bool ReachesTheMenuWithin(float seconds)
    {
        return app.RunUntil([] { return SceneManager::ActiveName() == "Menu"; }, seconds);
    }

    double SecondsToTheMenu()
    {
        const double start = Time::Now();
        EXPECT_TRUE(ReachesTheMenuWithin(20));
        return Time::Now() - start;
    }

    static void Empty(GameObject&) {}

    // Runs as the initializer of `loader`, so `app` must stay declared above it. The step comes
    // first so that the component is added to an opened scene.
    GameLoader& EnterLoaderScene()
    {
        app.Step();
        return app.Add<GameLoader>();
    }

    TestApp app{{{"Loader", Empty}, {"Menu", Empty}}};
    GameLoader& loader = EnterLoaderScene();
};

TEST_F(GameLoaderTest, WaitsForTheAnalyticsManagerToExistButNotForAnAdManager)
{
    // Nothing is initialized either while the analytics manager is missing, as the empty list of
    // calls shows.
    EXPECT_FALSE(ReachesTheMenuWithin(30));
    EXPECT_TRUE(app.engagement.calls.empty());

    app.Add<Fennrook::FirebaseManager>();
    EXPECT_NEAR(SecondsToTheMenu(), 0.55, 0.05);
    EXPECT_THAT(app.engagement.calls, testing::ElementsAre("Initialize", "EnablePushNotifications"));
}

TEST_F(GameLoaderTest, GivesEachServiceThatHangsFiveSecondsOfGameTime)
{
    // With no info the remote config never gets ready. The ads manager added below hangs as well,
    // so the launch takes 5 + 5 seconds on top of the usual half second: 10.5.
    app.remoteConfig.info.reset();
    app.Add<Fennrook::FirebaseManager>();
    app.Add<Fennrook::AdsManager>();

    // With game time stopped, twenty seconds use up none of the limits, so the full 10.5 are still
    // to come afterwards.
    Time::SetScale(0);
    EXPECT_FALSE(ReachesTheMenuWithin(20));
    Time::SetScale(1);
    EXPECT_NEAR(SecondsToTheMenu(), 10.5, 0.05);
}

TEST_F(GameLoaderTest, RecordsTheLaunchInOneSaveBeforeAnyWait)
{
    DataAcces::RateSession();
    DataAcces::RatedIsShown();
    DataAcces::SetMenuShown(true);
    // Forgets the saves made by the setup above, so that the count of one belongs to the launch
    // alone.
    app.settings.saves.clear();

    app.Step();
    EXPECT_EQ(app.settings.saves.size(), 1u);
    EXPECT_TRUE(DataAcces::IsRateSession());
    EXPECT_TRUE(DataAcces::CanShowRate());
    EXPECT_FALSE(DataAcces::GetMenuShown());
    EXPECT_FALSE(app.device.multiTouch);
}

TEST_F(GameLoaderTest, TheTestValuesAreStoredOnlyWhenAllowedAndAskedFor)
{
    loader.currentCoins = 900;
    loader.currentFans = 7;
    // Asked for but not allowed: the flag is still false, so nothing is stored. Setting the flag
    // afterwards does not make up for it, as the coins remain 0 until the next call.
    loader.TestConfig();
    loader.useTestConfig = true;
    app.Run(1);
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 0);

    loader.TestConfig();
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 900);
    EXPECT_EQ(DataAcces::GetCurrentFans(), 7);
    EXPECT_EQ(DataAcces::GetCurrentHints(), 0);
}

// The rate is cut, not rounded: 119.88 gives 119. Zero and infinity give no usable frame rate, and
// infinity has to be caught before the conversion, since turning it into an int is undefined.
TEST(LaunchSettingsTest, MatchesTheDisplayOrFallsBackToSixty)
{
    const std::pair<double, int> cases[] = {{119.88, 119}, {0, 60}, {std::numeric_limits<double>::infinity(), 60}};
    for (const auto& [refreshRate, frameRate] : cases)
    {
        TestApp app;
        app.device.screen.refreshRate = refreshRate;
        app.Add<LaunchSettings>();
        app.Step();
        EXPECT_EQ(app.device.targetFrameRate, frameRate);
        EXPECT_TRUE(app.device.neverSleep);
    }
}
} // namespace
