/*
 * Checks that the back key on the loading screen opens a panel that can be dismissed or quits the
 * game, and that an open panel does not hold up the menu. The fixture brings each test to the
 * point where the panel is open.
 */
#include "engine/Runtime.h"
#include "scenes/Scenes.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace
{
struct LoaderExitPanel : testing::Test
{
    LoaderExitPanel()
    {
        // A service that never answers keeps the loader up for its full wait.
        app.analytics.status.reset();
        app.RunUntil([] { return SceneManager::ActiveName() == "Loader"; });
        app.Press(Key::Escape);
        app.Run(0.3f);
    }

    TestApp app{Scenes::All()};
};
} // namespace

TEST_F(LoaderExitPanel, TheBackKeyOffersToQuit)
{
    app.Tap("StayButton");
    app.Run(0.3f);
    EXPECT_FALSE(app.GetRuntime().IsQuitRequested());

    app.Press(Key::Escape);
    app.Run(0.3f);
    app.Tap("QuitButton");
    EXPECT_TRUE(app.GetRuntime().IsQuitRequested());
}

TEST_F(LoaderExitPanel, LeftOpenItDoesNotBlockTheMenu)
{
    ASSERT_TRUE(app.CanTap("QuitButton"));
    EXPECT_TRUE(app.RunUntil([this] { return app.CanTap("PlayButton"); }));
}
