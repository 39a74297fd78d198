/*
 * Covers what happens as scenes are loaded: an instancer that builds uniquely named managers from
 * templates, and a splash controller that moves on after a delay. Each test describes its scenes
 * as builder functions handed to TestApp, loads them by index, and looks at the objects or the
 * active scene afterwards.
 */
#include "packages/foundation/PersistentObject.h"
#include "packages/foundation/SplashController.h"
#include "packages/foundation/UniqueNamedObject.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace
{
using namespace Fennrook;
using testing::ElementsAre;

TEST(UniqueNamedObjectInstancer, MakesAPersistentManagerOnceARunAndAnyOtherOnceAScene)
{
    std::vector<std::string> made;
    const auto build = [&](GameObject& object) -> UniqueNamedObject& {
        made.push_back(object.GetName());
        if (object.GetName() == "Lasting")
            object.Add<PersistentObject>();
        return object.Add<UniqueNamedObject>();
    };
    TestApp app({{"Scene", [&](GameObject& root) {
                      auto& instancer = root.AddChild("Instancer").Add<UniqueNamedObjectInstancer>();
                      instancer.templates = {{"Lasting", build}, {"Passing", build}};
                  }}});
    SceneManager::Load(0);
    app.Step();
    // Loading the scene again runs the instancer anew. "Lasting" survived the load and is not
    // rebuilt, while "Passing" went with the old scene and is made a second time.
    SceneManager::Load(0);
    app.Step();

    EXPECT_THAT(made, ElementsAre("Lasting", "Passing", "Passing"));
    // One "Lasting" and the current "Passing" are left; the instancer doesn't stay in the scene
    // once its work is done.
    EXPECT_EQ(SceneRoot().Children().size(), 2u);
    EXPECT_FALSE(SceneRoot().Find("Instancer"));
}

TEST(SplashController, SwitchesTheSoundOnAndLeavesAfterItsDelay)
{
    for (const bool goToNextScene : {true, false})
    {
        const auto buildSplash = [&](GameObject& root) {
            GameObject& object = root.AddChild("Splash");
            auto& splash = object.Add<SplashBrasswillow::SplashController>();
            splash.audioListener = object.Add<AudioListener>();
            // Starts disabled, so that hearing sound below shows that the controller enabled it.
            splash.audioListener->SetEnabled(false);
            splash.secondsDelayToChangeScene = 1;
            splash.goToNextScene = goToNextScene;
            // An index into the scene list, where 2 is "Chosen". It counts only when goToNextScene
            // is false; otherwise the scene after index 0, "Next", is loaded.
            splash.sceneIdxToGo = 2;
        };
        TestApp app({{"Splash", buildSplash}, {"Next", [](GameObject&) {}}, {"Chosen", [](GameObject&) {}}});
        SceneManager::Load(0);

        // The two runs stop on either side of the delay of 1 second, at 0.9 and 1.1.
        app.Run(0.9f);
        EXPECT_TRUE(app.audio.listening);
        EXPECT_EQ(SceneManager::ActiveName(), "Splash");
        app.Run(0.2f);
        EXPECT_EQ(SceneManager::ActiveName(), goToNextScene ? "Next" : "Chosen");
    }
}
} // namespace
