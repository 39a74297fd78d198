/*
 * Checks the objects that live as long as the run: they are made once, bring back the saved
 * language and report the health of the app. The fixture requests the managers' scene, and a test
 * has to step or run the app before they exist.
 */
#include "scenes/launch/Managers.h"

#include "engine/Runtime.h"
#include "packages/localization/Localization.h"
#include "scenes/Scenes.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace
{
using Fennrook::Localization;

struct ManagersTest : testing::Test
{
    // The app is a member and therefore already built when this body runs, so the scene can be
    // requested here.
    ManagersTest() { SceneManager::Load("Managers"); }

    TestApp app{{{"Splash", Scenes::BuildSplash}, {"Managers", Scenes::AddManagers}}};
};

TEST_F(ManagersTest, AreMadeOnceARunAfterTheSplash)
{
    SceneManager::Load("Splash");
    app.Run(1);
    EXPECT_TRUE(app.audio.listening);
    const auto localization = Localization::Instance();
    ASSERT_TRUE(localization);

    // Loading their scene again must neither replace the managers nor start attribution twice.
    SceneManager::Load("Managers");
    app.Step();
    EXPECT_EQ(Localization::Instance(), localization);
    EXPECT_EQ(app.attribution.starts, 1);
}

TEST_F(ManagersTest, RestoreEveryLanguageOfTheTextTable)
{
    app.Step();
    // The loop walks a copy, because the relaunch in its body can do away with the instance that
    // owns the list.
    for (const SystemLanguage language : std::vector(Localization::Instance()->languages()))
    {
        Localization::Instance()->SetLanguage(language);
        // The choice has to be saved first, since the relaunch reads it back from there.
        app.settings.Save();
        app.Relaunch({{"Managers", Scenes::AddManagers}});
        SceneManager::Load(0);
        app.Step();
        EXPECT_EQ(Localization::Instance()->language(), language);
    }
}

TEST_F(ManagersTest, SendTheHealthEvents)
{
    app.Run(1);
    // The receiver is looked up by name and registered during the launch, so the app must have run
    // before this.
    app.android.receivers.at("SystemControlFNK")("ANRDetected", "stuck");
    app.GetRuntime().ReportLowMemory();
    app.device.reachability = Platform::Reachability::NotReachable;
    app.Run(10);

    using Fake::SentEvent;
    using testing::Contains;
    EXPECT_THAT(app.analytics.events, Contains(SentEvent{"ANR", {{"count", "1"}}}));
    EXPECT_THAT(app.analytics.events, Contains(testing::Field(&SentEvent::name, "low_memory")));
    EXPECT_THAT(app.analytics.events, Contains(SentEvent{"no_internet_connection", {}}));
}
} // namespace
