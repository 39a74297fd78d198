/*
 * Exercises the popup stack: how popups cover each other, wait by priority, close late, take the
 * back key and live through a scene load. The fixture adds an event manager and a stack that
 * outlast scenes, and writes openings and closings into one string, so that one comparison checks
 * both what happened and in which order. Make builds a popup and connects it to that string; Open
 * also opens it. Screen reports are read back from the attribution events.
 */
#include "packages/events/EventManager.h"
#include "packages/popups/ExitPanel.h"
#include "packages/popups/TestPopups.h"
#include "support/TestApp.h"

#include "engine/Runtime.h"

#include <gtest/gtest.h>

using namespace Fennrook;

namespace
{
/// Stands for a scene's own use of the back key.
struct BackKeyCounter : Component
{
    void Update() override { presses += Input::KeyDown(Key::Escape); }

    int presses = 0;
};

struct PopupStack : testing::Test
{
    PopupStack()
    {
        app.Step();
        app.Add<EventManager>().Object().KeepAcrossScenes();
        stack = AddTestPopupStack();
        stack->screenEventName = "screen";
        stack->screenParameterName = "name";
        stack->OpenBackgroundAnimation.Add(&app, [this] { story += "("; });
        stack->CloseBackgroundAnimation.Add(&app, [this] { story += ")"; });
        app.Step();
    }

    Popup& Make(const std::string& name, int priority = -1)
    {
        Popup& popup = AddTestPopup(name);
        popup._enqueuePriority = priority;
        popup.OnOpen.Add(&app, [this, name] { story += "+" + name; });
        popup.OnClose.Add(&app, [this, name] { story += "-" + name; });
        return popup;
    }

    Popup& Open(const std::string& name, int priority = -1)
    {
        Popup& popup = Make(name, priority);
        popup.Open();
        return popup;
    }

    std::string ScreensViewed() const
    {
        std::string names;
        // The screen name is expected as the first parameter of the event; at and get throw if it
        // is absent or not a string.
        for (const Fake::SentEvent& event : app.attribution.events)
            names += std::get<std::string>(event.parameters.at(0).value);
        return names;
    }

    int BackgroundOrder() const { return stack->popupBackgroundCanvas->GetSortingOrder(); }

    void ChangeScene()
    {
        SceneManager::Load(0);
        app.Step();
    }

    /// The openings and closings so far; the background's are brackets.
    std::string story;
    // Declared after story and so destroyed before it: a listener that fires while the app goes
    // down still has a string to write to. The single empty scene is the one ChangeScene loads.
    TestApp app{{{"Empty", [](GameObject&) {}}}};
    Ref<PopupManager> stack;
};
} // namespace

TEST_F(PopupStack, EachPopupLiesAboveTheLastWithTheBackgroundJustUnderTheTop)
{
    Popup& a = Open("a");
    Popup& b = Open("b");
    Popup& c = Open("c");
    // Opening an open popup changes nothing, nor does the second Close below: the story holds one
    // +c and one -c.
    c.Open();
    EXPECT_EQ(a._canvas->GetSortingOrder(), 1000);
    EXPECT_EQ(c._canvas->GetSortingOrder(), 1200);
    // Popups are 100 apart from 1000 upwards, and the background sits one below the top popup:
    // 1200 - 1 = 1199.
    EXPECT_EQ(BackgroundOrder(), 1199);
    EXPECT_FALSE(b._raycaster->IsEnabled());

    c.Close();
    c.Close();
    EXPECT_EQ(BackgroundOrder(), 1099);
    EXPECT_TRUE(b._raycaster->IsEnabled());
    EXPECT_FALSE(a._raycaster->IsEnabled());
    EXPECT_EQ(story, "(+a+b+c-c");
    // The final b is the popup that came back into view when c closed.
    EXPECT_EQ(ScreensViewed(), "abcb");

    c.Open();
    EXPECT_TRUE(c.IsOnTop());
    EXPECT_EQ(story, "(+a+b+c-c+c");
}

TEST_F(PopupStack, OnlyNamedScreensAreReported)
{
    Open("");
    stack->screenEventName.clear();
    Open("b");
    EXPECT_TRUE(app.attribution.events.empty());
}

TEST_F(PopupStack, ACoveredPopupClosesWhenItIsUncovered)
{
    Popup& a = Open("a");
    Popup& b = Open("b");
    Popup& c = Open("c");
    // The close is only noted, as b is not on top; it takes effect once c is gone.
    b.Close();
    EXPECT_EQ(app.Logged("trying to close but not in top"), 1);
    EXPECT_EQ(stack->openPopupCount(), 3);

    c.Close();
    // The closings are heard from the inside out: c uncovers b, b closes at once and is heard, and
    // only then is c heard. On the way both b and a are reported as viewed.
    EXPECT_EQ(story, "(+a+b+c-b-c");
    EXPECT_EQ(ScreensViewed(), "abcba");
    EXPECT_TRUE(a.IsOnTop());
    EXPECT_FALSE(b._raycaster->IsEnabled());
    EXPECT_EQ(BackgroundOrder(), 999);

    b.Open();
    EXPECT_EQ(story, "(+a+b+c-b-c+b");
    EXPECT_TRUE(b.IsOnTop());
    EXPECT_TRUE(b._raycaster->IsEnabled());
    EXPECT_EQ(b._canvas->GetSortingOrder(), 1100);
}

TEST_F(PopupStack, ReopeningACoveredPopupCallsOffItsClose)
{
    Popup& a = Open("a");
    Popup& b = Open("b");
    a.Close();
    a.Open();
    b.Close();
    EXPECT_TRUE(a._raycaster->IsEnabled());

    a.Close();
    // The earlier close of a was called off, so closing b left it open. The background leaves
    // before the closing of the last popup is heard.
    EXPECT_EQ(story, "(+a+b-b)-a");
}

TEST_F(PopupStack, AListenerMayOpenAPopupInTheMiddleOfACascade)
{
    Popup& a = Open("a");
    Popup& b = Open("b");
    Popup& next = Make("c");
    // The listener opens c while the closing of b is still working its way down through a, so the
    // stack changes in the middle of its own loop or call.
    a.OnClose.Add(&next, &Popup::Open);
    a.Close();
    b.Close();

    EXPECT_EQ(stack->openPopupCount(), 1);
    EXPECT_TRUE(next.IsOnTop());
    EXPECT_EQ(ScreensViewed(), "abac");
}

TEST_F(PopupStack, WaitingPopupsOpenByPriorityAndThenInTheOrderOfAsking)
{
    Open("a", 0);
    Open("b", 5);
    Open("c", 8);
    Open("d", 5);
    // Closing a popup that still waits takes it out of the queue, which leaves b, c and d.
    Open("x", 9).Close();
    EXPECT_EQ(stack->enqueuedPopupCount(), 3);

    for (int i = 0; i < 4; ++i)
        app.Press(Key::Escape);
    // The 8 goes before the two 5s, and b before d because it asked first. Each time, the next
    // popup opens before the closing of the previous one is heard.
    EXPECT_EQ(story, "(+a)(+c-a)(+b-c)(+d-b)-d");
}

TEST_F(PopupStack, FromPriorityZeroUpAPopupWaitsForAnOpenOne)
{
    // At -1 b opens on top of a. At 0 c has to wait until no popup is open, so closing b is not
    // enough.
    Open("a");
    Open("b", -1);
    Open("c", 0);
    EXPECT_EQ(stack->enqueuedPopupCount(), 1);

    app.Press(Key::Escape);
    app.Press(Key::Escape);
    EXPECT_EQ(story, "(+a+b-b)(+c-a");
}

TEST_F(PopupStack, TheBackKeyReachesTheSceneOnlyWhileNoPopupIsUp)
{
    const auto& scene = app.Add<BackKeyCounter>();
    Popup& popup = Open("a");
    popup.SetCanCloseWithBackButton(false);
    app.Press(Key::Escape);
    EXPECT_TRUE(popup.isOpen());

    popup.SetCanCloseWithBackButton(true);
    app.Press(Key::Escape);
    EXPECT_FALSE(popup.isOpen());
    // Neither press got through: not the one the popup refused, nor the one that closed it.
    EXPECT_EQ(scene.presses, 0);

    app.Press(Key::Escape);
    EXPECT_EQ(scene.presses, 1);
}

TEST_F(PopupStack, TheBackgroundTakesTouchesOnlyWhileAPopupIsUp)
{
    EXPECT_FALSE(app.CanTap("Background"));
    const Popup& popup = Open("a");
    app.Tap("Background");
    EXPECT_FALSE(popup.isOpen());
    EXPECT_FALSE(app.CanTap("Background"));

    Open("b");
    // The scene load must clear the queue too, or this popup would open in the next scene.
    Open("waiting", 1);
    ChangeScene();
    EXPECT_FALSE(app.CanTap("Background"));
    EXPECT_EQ(stack->openPopupCount() + stack->enqueuedPopupCount(), 0);
}

TEST_F(PopupStack, APopupThatSurvivesItsSceneBecomesTheTop)
{
    Open("a");
    Popup& survivor = Open("b");
    survivor.Object().KeepAcrossScenes();
    Open("c");
    ChangeScene();

    EXPECT_TRUE(survivor.IsOnTop());
    EXPECT_TRUE(survivor._raycaster->IsEnabled());
    // b keeps the order it got as second popup, although it is now the only one; the background
    // goes to 999, where it lies under a first popup.
    EXPECT_EQ(survivor._canvas->GetSortingOrder(), 1100);
    EXPECT_EQ(BackgroundOrder(), 999);
}

TEST_F(PopupStack, AWaitingPopupThatSurvivesItsSceneOpens)
{
    Open("a");
    Open("b", 1).Object().KeepAcrossScenes();
    ChangeScene();
    // There is no -a, because a went away with its scene without being closed.
    EXPECT_EQ(story, "(+a)(+b");
}

TEST_F(PopupStack, TheExitPanelAnswersOnlyAPressThatClosedNothing)
{
    auto& panel = app.Add<ExitPanel>();
    panel._popup = Make("exit");
    panel.exitButton = app.Add<Button>();
    panel.closeButtons = {app.Add<Button>()};
    Open("a");
    for (int i = 0; i < 4; ++i)
        app.Press(Key::Escape);
    panel.closeButtons[0]->onClick.Raise();
    // The first press is used up by a. The next three open, close and reopen the exit popup, and
    // the close button ends the last showing.
    EXPECT_EQ(story, "(+a)-a(+exit)-exit(+exit)-exit");

    EXPECT_FALSE(app.GetRuntime().IsQuitRequested());
    panel.exitButton->onClick.Raise();
    EXPECT_TRUE(app.GetRuntime().IsQuitRequested());
}
