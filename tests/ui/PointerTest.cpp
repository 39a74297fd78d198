/*
 * Plays touches on a simulated device and checks which UI element takes them and what it does in
 * return. The fixture owns one running app and one string, and the callbacks of buttons, toggles
 * and hover handlers append to that string, so a single comparison shows both what happened and in
 * which order. A test builds its objects under the scene root, sends presses, moves and releases
 * through the app, then reads the string or the objects' positions. Where only the hit matters, it
 * asks the stage for its target directly and sends no touch.
 */
#include "engine/Runtime.h"
#include "support/TestApp.h"
#include "ui/Canvas.h"
#include "ui/ScrollArea.h"
#include "ui/Stage.h"
#include "ui/Toggle.h"

#include <gtest/gtest.h>

namespace
{
// The string is emptied by TapMiddle alone. A test that never calls it compares everything
// recorded since its start.
struct Pointer : testing::Test
{
    // Gives the object an image that takes raycasts as well as the button, 200 units square. T
    // must offer onClick, which is how a Toggle can be made here too.
    template <class T = Button>
    T& AddButton(GameObject& parent, const std::string& name, Vec2 position = Vec2{0})
    {
        GameObject& object = parent.AddChild(name).Place(Anchor::Centre, position, {200, 200});
        object.Add<Image>().SetRaycastTarget(true);
        T& button = object.Add<T>();
        // The name is captured by copy, because the parameter is a reference that may be gone by
        // the time of the click.
        button.onClick.Add(&app, [this, name] { clicks += name; });
        return button;
    }

    /// Taps the middle of the screen, and says who was clicked.
    std::string TapMiddle()
    {
        clicks.clear();
        app.Tap(SceneRoot());
        return clicks;
    }

    TestApp app;
    std::string clicks;
};
} // namespace

TEST_F(Pointer, AButtonSinksWhileHeldAndClicksOnlyWhenReleasedOnItself)
{
    Button& button = AddButton(SceneRoot(), "a");
    button.content = button.Object().AddChild("Content");
    const Vec2 on = app.CentreOf(button.Object());
    // Near the screen's corner, well clear of the button in the middle.
    const Vec2 off{5, 5};

    app.Down(on);
    EXPECT_LT(button.content->GetPosition().y, 0);
    app.Move(off);
    EXPECT_EQ(button.content->GetPosition().y, 0);
    app.Up();

    // A press that begins elsewhere does not become a click by ending on the button.
    app.Down(off);
    app.Move(on);
    app.Up();

    // Disabling a held button has to raise it at once, before the finger lifts, and the later
    // release must find nothing to click.
    app.Down(on);
    button.SetEnabled(false);
    EXPECT_EQ(button.content->GetPosition().y, 0);
    app.Up();
    button.SetEnabled(true);

    // Losing the focus cancels the touch, so the release that follows belongs to no press.
    app.Down(on);
    app.GetRuntime().SetFocus(false);
    app.Up();
    EXPECT_EQ(button.content->GetPosition().y, 0);
    // Nothing has cleared the string so far, so this covers all four gestures above.
    EXPECT_EQ(clicks, "");

    EXPECT_EQ(TapMiddle(), "a");
    button.SetInteractable(false);
    EXPECT_EQ(TapMiddle(), "");
}

// Unlike disabling, this is checked only after the release. The second press then shows that a
// non-interactable button gives no sign of being held.
TEST_F(Pointer, AButtonMadeNonInteractableWhileHeldRisesWithoutAClickAndSinksNoMore)
{
    Button& button = AddButton(SceneRoot(), "a");
    button.content = button.Object().AddChild("Content");
    const Vec2 on = app.CentreOf(button.Object());

    app.Down(on);
    button.SetInteractable(false);
    app.Up();
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(button.content->GetPosition().y, 0);

    app.Down(on);
    EXPECT_EQ(button.content->GetPosition().y, 0);
    app.Up();
}

TEST_F(Pointer, APointerLeavesWhatItWasOverWhenItMovesOffOrItsTouchIsCancelled)
{
    // Records entering and leaving only, so the press below shows up as nothing more than an
    // enter.
    struct Hovered : PointerHandler
    {
        explicit Hovered(std::string& into) : trace(into) {}
        void OnPointerEnter() override { trace += "enter "; }
        void OnPointerExit() override { trace += "exit "; }
        std::string& trace;
    };
    GameObject& object = SceneRoot().AddChild("Hovered").Place(Anchor::Centre, {0, 0}, {200, 200});
    object.Add<Image>().SetRaycastTarget(true);
    object.Add<Hovered>(clicks);
    app.Step();
    const Vec2 on = app.CentreOf(object);

    app.Move(on);
    app.Move({5, 5});
    // A touch that lands on the object enters it without any move before, and the lost focus then
    // has to supply the exit that no finger makes.
    app.Down(on);
    app.GetRuntime().SetFocus(false);
    app.Step();
    EXPECT_EQ(clicks, "enter exit enter exit ");
}

// Both buttons cover the middle of the screen. A result of "later" means the touch passed "lifted"
// by, while an empty one means "lifted" stopped it without a click.
TEST_F(Pointer, ATouchGoesToTheFrontmostTargetThatTakesInput)
{
    GameObject& outer = SceneRoot().AddChild("Outer");
    CanvasGroup& group = outer.Add<CanvasGroup>();
    Button& lifted = AddButton(outer, "lifted");
    Canvas& canvas = lifted.Object().Add<Canvas>();
    Raycaster& raycaster = lifted.Object().Add<Raycaster>();
    // A group within gives back nothing that the outer one takes away.
    lifted.Object().Add<CanvasGroup>();
    AddButton(SceneRoot(), "later");
    EXPECT_EQ(TapMiddle(), "later");

    // At equal order the object added last lies in front. A higher sorting order outweighs that.
    canvas.SetSortingOrder(1);
    EXPECT_EQ(TapMiddle(), "lifted");
    // Being invisible does not keep a group from taking touches.
    group.SetAlpha(0);
    EXPECT_EQ(TapMiddle(), "lifted");

    // The touch still stops at "lifted", or else "later" would have been clicked.
    group.SetInteractable(false);
    EXPECT_EQ(TapMiddle(), "");
    group.SetInteractable(true);

    // Each of these takes "lifted" out of the search altogether, so the touch falls through to the
    // button behind. Every switch is put back before the next, which keeps the four cases
    // independent.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { group.SetBlocksRaycasts(on); }, [&](bool on) { raycaster.SetEnabled(on); },
        [&](bool on) { outer.SetActive(on); }, [&](bool on) { outer.SetScale(on ? 1 : 0); }};
    for (const auto& set : switches)
    {
        set(false);
        EXPECT_EQ(TapMiddle(), "later");
        set(true);
        EXPECT_EQ(TapMiddle(), "lifted");
    }

    // A disabled button still stops the touch, but does nothing with it.
    lifted.SetEnabled(false);
    EXPECT_EQ(TapMiddle(), "");
}

// The outer clip reaches 100 units from the centre, the inner one and the button 300. A point 90
// to the right is inside both clips; one at 150 is still on the button and in the inner clip, but
// the outer clip cuts it off.
TEST_F(Pointer, AClipWithinAClipKeepsTouchesInsideBoth)
{
    GameObject& outer = SceneRoot().AddChild("Outer").Place(Anchor::Centre, {0, 0}, {200, 200});
    outer.Add<Clip>();
    GameObject& inner = outer.AddChild("Inner").Place(Anchor::Centre, {0, 0}, {600, 600});
    inner.Add<Clip>();
    GameObject& wide = AddButton(inner, "wide").Object();
    wide.SetSize({600, 600});
    app.Step();

    EXPECT_NE(app.GetStage().TargetAt(app.CentreOf(wide) + Vec2{90, 0}).handler, nullptr);
    EXPECT_EQ(app.GetStage().TargetAt(app.CentreOf(wide) + Vec2{150, 0}).handler, nullptr);
}

// The button sits 400 units above a parent turned by -90 degrees, which puts it 400 units, or 200
// pixels, right of the screen's middle: 960 + 200 = 1160. Its radius is 50 pixels, so 45 to the
// side hits. 45 both ways is about 64 from the centre: inside the square, outside the ellipse.
TEST_F(Pointer, HitAreasFollowShapeTurnAndScreenSize)
{
    app.device.screen = {.width = 1920, .height = 960};
    GameObject& turned = SceneRoot().AddChild("Turned");
    turned.SetRotation(-90);
    Button& button = AddButton(turned, "a", {0, 400});
    button.Object().Get<Image>()->SetHitArea(Graphic::HitShape::Ellipse);
    app.Step();

    // Half a pixel to the unit, and what lay above the middle now lies to its right.
    EXPECT_EQ(app.GetStage().TargetAt({1160 + 45, 480}).handler, &button);
    EXPECT_EQ(app.GetStage().TargetAt({1160 + 45, 480 + 45}).handler, nullptr);
}

TEST_F(Pointer, AGroupKeepsOneToggleOnAndSettingOneRaisesItsChange)
{
    Toggle& left = AddButton<Toggle>(SceneRoot(), "L", {-200, 0});
    Toggle& right = AddButton<Toggle>(SceneRoot(), "R", {200, 0});
    left.onLook = left.Object().AddChild("On");
    left.offLook = left.Object().AddChild("Off");
    ToggleGroup& group = app.Add<ToggleGroup>();
    for (Toggle* toggle : {&left, &right})
    {
        group.Add(*toggle);
        toggle->onValueChanged.Add(
            &app, [this, toggle](bool on) { clicks += "(" + toggle->Object().GetName() + (on ? " on)" : " off)"); });
    }

    app.Step();
    EXPECT_TRUE(!left.onLook->IsActive() && left.offLook->IsActive());

    // Setting a toggle from code raises its change but no click.
    left.SetOn(true);
    EXPECT_TRUE(left.onLook->IsActive() && !left.offLook->IsActive());
    // Tapping the toggle that is already on clicks it and changes nothing, since the group keeps
    // one on. Tapping the other raises its click first, then the old one's "off", then its own
    // "on".
    app.Tap(left.Object());
    app.Tap(right.Object());

    EXPECT_EQ(clicks, "(L on)LR(L off)(R on)");
    EXPECT_TRUE(!left.onLook->IsActive() && left.offLook->IsActive());
}

// Content of 1000 in a view of 400 can scroll from 0 to 600. The bottom button's centre starts 850
// below the content's top, out of view, and ends at 250, inside it.
TEST_F(Pointer, DraggingScrollsWithinTheContentInsteadOfClicking)
{
    ScrollArea& area = ScrollArea::Create(SceneRoot().AddChild("View").Place(Anchor::Centre, {0, 0}, {400, 400}));
    area.Content().SetSize({0, 1000});
    Button& top = AddButton(area.Content(), "top", {0, 350});
    AddButton(area.Content(), "bottom", {0, -350});
    app.Step();
    EXPECT_FALSE(app.CanTap("bottom"));

    const Vec2 start = app.CentreOf(top.Object());
    app.Down(start);
    // Screen y grows downwards and the scene's y upwards, so a finger moving up by 90 raises the
    // content by 90.
    app.Move(start - Vec2{0, 90});
    EXPECT_FLOAT_EQ(area.Content().GetPosition().y, 90);
    app.Up();
    EXPECT_EQ(clicks, "");

    // The wheel asks for more than is left, and the content stops at its end, 600.
    app.GetRuntime().input.Push({PointerEvent::Kind::Wheel, start, -20});
    app.Run(2);
    EXPECT_FLOAT_EQ(area.Content().GetPosition().y, 600);
    EXPECT_TRUE(app.CanTap("bottom"));
}

TEST_F(Pointer, TheContentFollowsTheFingerOnAnyScreenAndOnlyAFingerThatTravelsDrags)
{
    app.device.screen = {.width = 540, .height = 960};
    ScrollArea& area = ScrollArea::Create(SceneRoot().AddChild("View").Place(Anchor::Centre, {0, 0}, {400, 400}));
    // As in a popup that is still growing in.
    area.Object().SetScale(0.5f);
    area.Content().SetSize({0, 1000});
    Button& top = AddButton(area.Content(), "top", {0, 350});
    top.content = top.Object().AddChild("Content");
    app.Step();
    const Vec2 start = app.CentreOf(top.Object());

    // Half a pixel to the unit: a finger that wanders 8 units is still tapping, and one that travels 90 moves the
    // half-sized list by 180 of its own.
    app.Down(start);
    app.Move(start + Vec2{0, 4});
    app.Up();
    EXPECT_EQ(clicks, "top");

    app.Down(start);
    EXPECT_LT(top.content->GetPosition().y, 0);
    // The press sinks the button first, as it could still be a tap. Once the finger has travelled
    // far enough the list takes the touch over and the button rises. Landing on 180 exactly also
    // shows that the earlier tap did not shift the list.
    app.Move(start - Vec2{0, 45});
    EXPECT_FLOAT_EQ(area.Content().GetPosition().y, 180);
    EXPECT_EQ(top.content->GetPosition().y, 0);
    app.Up();

    // A list that is put away mid-glide is still when it is shown again.
    area.Object().SetActive(false);
    app.Step();
    // Taken while the list is hidden, so any glide left over would show as a difference after the
    // second that follows.
    const float left = area.Content().GetPosition().y;
    area.Object().SetActive(true);
    app.Run(1);
    EXPECT_FLOAT_EQ(area.Content().GetPosition().y, left);
}
