/*
 * Tests the popup queue with two popups, a and b, while time is advanced by hand because opening
 * and closing are animated. The second argument of ShowPopUp chooses between waiting in the queue
 * (false) and opening at once (true). A closed popup goes on shrinking for a moment, and most
 * cases place a new request or another close inside that moment.
 */
#include "game/popups/PopUpManager_Lettergrid.h"
#include "packages/popups/TestPopups.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace
{
PopUpBehaviour& AddGamePopup(const std::string& name)
{
    auto& popup = AddTestPopup<PopUpBehaviour>(name);
    GameObject& canvas = popup._canvas->Object();
    // Starts inactive, so a canvas that is found active was opened by the queue.
    canvas.SetActive(false);
    popup.img_Background = canvas.Add<Image>();
    popup.tf_Window = canvas.AddChild("Window");
    return popup;
}

// Counts a popup only once its animation is over: the window at scale 1 and the background at
// alpha 0.65, both within 1e-4.
bool IsShowing(const PopUpBehaviour& popup)
{
    return popup.isOpen() && popup._canvas->Object().IsActive() && std::abs(popup.tf_Window->GetScale() - 1) < 1e-4f &&
           std::abs(popup.img_Background->GetAlpha() - 0.65f) < 1e-4f;
}

struct PopUpQueue : testing::Test
{
    PopUpQueue()
    {
        AddTestPopupStack();
        PopUpManager_Lettergrid::OnPopUpClosedEvent.Add(&app, [this] { ++closes; });
        app.Step();
    }

    // Declared before the queue and the popups because members are built in this order and those
    // need the app.
    TestApp app;
    PopUpManager_Lettergrid& queue = app.Add<PopUpManager_Lettergrid>();
    PopUpBehaviour& a = AddGamePopup("a");
    PopUpBehaviour& b = AddGamePopup("b");
    int closes = 0;
};
} // namespace

TEST_F(PopUpQueue, TheNextOpensWhenTheLastHasShrunkAway)
{
    queue.ShowPopUp(a, false);
    queue.ShowPopUp(b, false);
    app.Run(0.2f);
    EXPECT_TRUE(IsShowing(a));

    a.Close();
    // Too short for a to shrink away, so b must still wait; the next 0.3 s cover the rest and b's
    // opening.
    app.Run(0.15f);
    EXPECT_FALSE(b.isOpen());
    app.Run(0.3f);
    EXPECT_FALSE(a._canvas->Object().IsActive());
    EXPECT_TRUE(IsShowing(b));
    EXPECT_FALSE(queue.IsThereQueuedPopUps());

    b.Close();
    app.Run(0.2f);
    // Returns true once both popups have closed, and false above while b was up.
    EXPECT_TRUE(queue.IsThereQueuedPopUps());
    EXPECT_EQ(closes, 2);
}

TEST_F(PopUpQueue, APopupAskedForWhileItShrinksEndsUpShowing)
{
    // Each round must end with the popup fully closed, because the next round reuses it.
    for (const bool firstAtOnce : {false, true})
        for (const bool againAtOnce : {false, true})
        {
            SCOPED_TRACE(testing::Message() << firstAtOnce << againAtOnce);
            queue.ShowPopUp(a, firstAtOnce);
            app.Run(0.3f);
            a.Close();
            app.Run(0.1f);
            queue.ShowPopUp(a, againAtOnce);
            app.Run(1);
            EXPECT_TRUE(IsShowing(a));

            a.Close();
            app.Run(1);
            EXPECT_FALSE(a._canvas->Object().IsActive());
            EXPECT_TRUE(queue.IsThereQueuedPopUps());
        }
}

TEST_F(PopUpQueue, APopupQueuedWhileItShrinksKeepsItsPlaceBehindAnother)
{
    queue.ShowPopUp(a, false);
    queue.ShowPopUp(b, true);
    b.Close();
    // b is still shrinking here and a is ahead of it, so b may return only after a has closed.
    queue.ShowPopUp(b, false);
    app.Run(1);
    a.Close();
    app.Run(1);
    EXPECT_TRUE(IsShowing(b));
}

TEST_F(PopUpQueue, AShrinkingHeadIsNotCalledBackByAnotherPopupsClose)
{
    queue.ShowPopUp(a, false);
    queue.ShowPopUp(b, true);
    app.Run(0.3f);
    b.Close();
    app.Run(0.1f);
    // b is still shrinking when a closes. The end of b's close must not reopen a, the head of the
    // queue.
    a.Close();
    app.Run(1);

    EXPECT_FALSE(a.isOpen());
    EXPECT_TRUE(queue.IsThereQueuedPopUps());
    EXPECT_EQ(closes, 2);
}
