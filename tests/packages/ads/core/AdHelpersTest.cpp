/*
 * Tests the components that sit on top of the ads manager: the button tied to an ad, the debug
 * log, the panel that follows the safe area and the cover for app open ads. The network is
 * scripted: it records the calls it gets, and an ad loads, shows or closes when the test says so,
 * which lets each state in between be checked.
 */
#include "packages/ads/core/ScriptedAds.h"

#include "packages/ads/core/AppOpenAdLoading.h"
#include "packages/ads/core/ButtonAdFormat.h"
#include "packages/ads/core/debugger/AdsDebugger.h"
#include "packages/ads/core/debugger/SafeAreaResizer.h"

namespace Fennrook
{
namespace
{
class AdHelpers : public ScriptedAds
{
protected:
    Button& AddButtonFor(AdFormat format)
    {
        auto& button = app.Add<Button>();
        button.Object().Add<ButtonAdFormat>()._adFormat = format;
        // Gives the new component a frame to start before the caller looks at the button.
        app.Step();
        return button;
    }
};

TEST_F(AdHelpers, AButtonIsUsableOnlyWhileItsAdIsLoaded)
{
    StartAds();
    const Button& button = AddButtonFor(REWARDED);
    EXPECT_FALSE(button.IsInteractable());
    // The ad has been asked for but has not loaded, so the button stays unusable.
    EXPECT_EQ(network->TakeCalls(), Calls{"create REWARDED"});

    network->Loads(REWARDED);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_TRUE(AddButtonFor(REWARDED).IsInteractable());
    // Count stands for no format, and a button set to it must stay unusable even though an ad is
    // loaded.
    EXPECT_FALSE(AddButtonFor(Count).IsInteractable());
    network->Loads(APP_OPEN);
    EXPECT_TRUE(AddButtonFor(APP_OPEN).IsInteractable());
    network->ShowsAndCloses(REWARDED);
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(AdHelpers, TheDebuggerStampsAndColoursTheLogWhileItIsShown)
{
    Ref<Label> label;
    ads->m_enableDebugger = true;
    ads->m_debuggerTemplate = {"Debugger", [&](GameObject& object) -> GameObject& {
                                   object.Add<AdsDebugger>().m_debugTexts = label = object.Add<Label>();
                                   label->SetText("placeholder");
                                   return object;
                               }};
    app.Step();
    // 25 hours and 75 seconds are 1 day, 1 hour, 1 minute and 15 seconds. The stamp reads
    // .01:01:15, without the day.
    Skip(25 * 3600 + 75);
    ads->HideDebugger();
    // Written while the debugger is hidden, so it must be missing from the label, whose
    // placeholder gives way to the app's name and version.
    ads->Log("unseen");
    ads->ShowDebugger();
    ads->Log("seen", INTERSTITIAL, false);

    EXPECT_EQ(label->GetText(), "Lettergrid 1.2.3\n<color=white>[.01:01:15] </color><color=#00FF00>seen</color>\n");
    EXPECT_EQ(app.Logged("seen"), 1);
}

TEST_F(AdHelpers, APanelFollowsTheSafeArea)
{
    const GameObject& panel = app.Add<SafeAreaResizer>().Object();
    app.Step();
    EXPECT_EQ(panel.Transform().anchors, Anchor::Fill);
    // Position and size in pixels on a screen of 1080 by 1920. The lower anchors are 270/1080 and
    // 480/1920, both 0.25; the upper ones are (270 + 540)/1080 = 0.75 and (480 + 1440)/1920 = 1.
    app.device.screen.safeArea = {270, 480, 540, 1440};
    app.Step();
    EXPECT_EQ(panel.Transform().anchors, (Anchors{{0.25f, 0.25f}, {0.75f, 1}}));
}

TEST_F(AdHelpers, TheAppOpenCoverLiftsAfterItsAdOrWithoutOne)
{
    Calls raised;
    auto& loading = app.Add<AppOpenAdLoading>();
    loading.m_cover = loading.Object().AddChild("Cover");
    loading.m_StopApp.Add(&app, [&] { raised.emplace_back("stop"); });
    loading.m_InitApp.Add(&app, [&] { raised.emplace_back("init"); });
    StartAds({APP_OPEN});
    EXPECT_EQ(raised, (Calls{"stop", "init"}));
    EXPECT_FALSE(loading.m_cover->IsActive());

    loading.CoverUntilAdIsOver();
    // The wait for an ad ends between 1.9 s and 2.1 s.
    app.Run(1.9f);
    EXPECT_TRUE(loading.m_cover->IsActive()) << "the cover waits its whole time for an ad";
    app.Run(0.2f);
    EXPECT_FALSE(loading.m_cover->IsActive());

    loading.CoverUntilAdIsOver();
    network->Loads(APP_OPEN);
    // Far beyond that wait, yet the cover stays: once the ad is being shown, only its close lifts
    // it.
    app.Run(5);
    EXPECT_EQ(network->calls.back(), "show APP_OPEN");
    EXPECT_TRUE(loading.m_cover->IsActive());
    network->ShowsAndCloses(APP_OPEN);
    app.Step();
    // Each of the three covers ended with an "init", but "stop" was raised for the first alone.
    EXPECT_EQ(raised, (Calls{"stop", "init", "init", "init"}));

    ads->UnsetAppPausedInternally();
    network->Loads(APP_OPEN);
    network->calls.clear();
    loading.CoverUntilAdIsOver();
    app.Run(0.9f);
    EXPECT_EQ(network->TakeCalls(), Calls{}) << "an ad that is ready waits a second under the cover";
    app.Run(0.2f);
    EXPECT_EQ(network->TakeCalls(), Calls{"show APP_OPEN"});
}
} // namespace
} // namespace Fennrook
