#include "engine/Runtime.h"
#include "support/TestApp.h"
#include "ui/Canvas.h"
#include "ui/ScrollArea.h"
#include "ui/Stage.h"
#include "ui/Toggle.h"

#include <gtest/gtest.h>

namespace
{
struct Pointer : testing::Test
{
    template <class T = Button>
    T& AddButton(GameObject& parent, const std::string& name, Vec2 position = Vec2{0})
    {
        GameObject& object = parent.AddChild(name).Place(Anchor::Centre, position, {200, 200});
        object.Add<Image>().SetRaycastTarget(true);
        T& button = object.Add<T>();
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
    const Vec2 off{5, 5};

    app.Down(on);
    EXPECT_LT(button.content->GetPosition().y, 0);
    app.Move(off);
    EXPECT_EQ(button.content->GetPosition().y, 0);
    app.Up();

    app.Down(off);
    app.Move(on);
    app.Up();

    app.Down(on);
    app.GetRuntime().SetFocus(false);
    app.Up();
    EXPECT_EQ(button.content->GetPosition().y, 0);
    EXPECT_EQ(clicks, "");

    EXPECT_EQ(TapMiddle(), "a");
    button.SetInteractable(false);
    EXPECT_EQ(TapMiddle(), "");
}

TEST_F(Pointer, AButtonMadeNonInteractableWhileHeldRisesAndDoesNotClickOnRelease)
{
    Button& button = AddButton(SceneRoot(), "a");
    button.content = button.Object().AddChild("Content");

    app.Down(app.CentreOf(button.Object()));
    button.SetInteractable(false);
    app.Up();

    EXPECT_EQ(clicks, "");
    EXPECT_EQ(button.content->GetPosition().y, 0);
}

TEST_F(Pointer, ATouchGoesToTheFrontmostTargetThatTakesInput)
{
    GameObject& outer = SceneRoot().AddChild("Outer");
    CanvasGroup& group = outer.Add<CanvasGroup>();
    Button& lifted = AddButton(outer, "lifted");
    Canvas& canvas = lifted.Object().Add<Canvas>();
    Raycaster& raycaster = lifted.Object().Add<Raycaster>();
    AddButton(SceneRoot(), "later");
    EXPECT_EQ(TapMiddle(), "later");

    canvas.SetSortingOrder(1);
    group.SetAlpha(0);
    EXPECT_EQ(TapMiddle(), "lifted");

    group.SetInteractable(false);
    EXPECT_EQ(TapMiddle(), "");
    group.SetInteractable(true);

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
}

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
    ToggleGroup& group = app.Add<ToggleGroup>();
    for (Toggle* toggle : {&left, &right})
    {
        group.Add(*toggle);
        toggle->onValueChanged.Add(
            &app, [this, toggle](bool on) { clicks += "(" + toggle->Object().GetName() + (on ? " on)" : " off)"); });
    }

    left.SetOn(true);
    app.Tap(left.Object());
    app.Tap(right.Object());

    EXPECT_EQ(clicks, "(L on)LR(L off)(R on)");
}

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
    app.Move(start - Vec2{0, 90});
    EXPECT_FLOAT_EQ(area.Content().GetPosition().y, 90);
    app.Up();
    EXPECT_EQ(clicks, "");

    app.GetRuntime().input.Push({PointerEvent::Kind::Wheel, start, -20});
    app.Run(2);
    EXPECT_FLOAT_EQ(area.Content().GetPosition().y, 600);
    EXPECT_TRUE(app.CanTap("bottom"));
}
