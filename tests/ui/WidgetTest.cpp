/*
 * Checks layouts, the animator and particles by letting a small app run and reading the outcome.
 * Each test creates its app before it touches the scene root, and layouts take effect only when a
 * frame is stepped, so changes to children or screen are followed by a step before anything is
 * compared. Expected positions are in scene units, with y upwards.
 */
#include "engine/Tweens.h"
#include "support/TestApp.h"
#include "ui/Animator.h"
#include "ui/Layout.h"
#include "ui/ParticleEmitter.h"
#include "ui/StackLayout.h"

#include <gtest/gtest.h>

// The scene is at least 1080 by 1920 units, and the axis with pixels to spare gains units. 540 by
// 1200 pixels gives 1080 by 2400, and 1920 by 960 gives 3840 by 1920. The bar stays 80 narrower
// than the screen, with its top 10 below the edge: 1200 - 10 = 1190 in the first case.
TEST(Layout, AnchorsStretchWithTheScreenWhichGainsRoomButNeverLosesAny)
{
    TestApp app;
    GameObject& bar = SceneRoot().AddChild("Bar").Place(Anchor::TopEdge, {0, -10}, {-80, 100});
    bar.SetPivot({0.5f, 1});

    app.device.screen = {.width = 540, .height = 1200};
    app.Step();
    EXPECT_EQ(bar.WorldRect(), (Rect{{-500, 1090}, {500, 1190}}));

    app.device.screen = {.width = 1920, .height = 960};
    app.Step();
    EXPECT_EQ(bar.WorldRect(), (Rect{{-1880, 850}, {1880, 950}}));
}

TEST(Layout, RowsColumnsAndGridsCentreTheirActiveChildren)
{
    TestApp app;
    // Returns where the three active children end up, relative to their parent.
    const auto arranged = [&](auto addLayout) {
        GameObject& parent = SceneRoot().AddChild("Parent");
        addLayout(parent);
        for (const float side : {100.0f, 999.0f, 50.0f, 100.0f})
            parent.AddChild("Child").SetSize({side, side});
        // The first step arranges all four children, so the second has to close the gap that the
        // hidden one leaves.
        app.Step();
        parent.Children()[1]->SetActive(false);
        app.Step();
        return std::vector{parent.Children()[0]->GetPosition(), parent.Children()[2]->GetPosition(),
                           parent.Children()[3]->GetPosition()};
    };
    using Points = std::vector<Vec2>;

    // The row is 100 + 10 + 50 + 10 + 100 = 270 long and begins at -135, which puts the centres at
    // -85, 0 and 85. The column is the same from the top down.
    EXPECT_EQ(arranged([](GameObject& parent) { parent.Add<RowLayout>(10); }), (Points{{-85, 0}, {0, 0}, {85, 0}}));
    EXPECT_EQ(arranged([](GameObject& parent) { parent.Add<ColumnLayout>(10); }), (Points{{0, 85}, {0, 0}, {0, -85}}));
    // Cells 100 wide and 20 apart have their centres at -60 and 60. The grid goes by its cell
    // size, not by that of the children.
    EXPECT_EQ(arranged([](GameObject& parent) {
                  parent.Add<GridLayout>(2, Vec2{100, 40}, Vec2{20, 0});
              }),
              (Points{{-60, 20}, {60, 20}, {-60, -20}}));
    EXPECT_EQ(arranged([](GameObject& parent) {
                  parent.Add<GridLayout>(2, Vec2{100, 40}, Vec2{20, 0}).centreLastRow = true;
              }),
              (Points{{-60, 20}, {60, 20}, {0, -20}}));

    // A child is placed by its middle, wherever its pivot lies.
    GameObject& row = SceneRoot().AddChild("Row");
    row.Add<RowLayout>();
    GameObject& pinned = row.AddChild("Pinned");
    pinned.SetSize({100, 50});
    pinned.SetPivot({0, 1});
    app.Step();
    EXPECT_EQ(pinned.WorldRect(), (Rect{{-50, -25}, {50, 25}}));
}

TEST(Layout, AStackIsAsTallAsItsTopItsItemsTheSpacingBetweenThemAndItsBottom)
{
    TestApp app;
    GameObject& stack = SceneRoot().AddChild("Stack");
    stack.Add<StackLayout>(30, 10, 50);
    app.Step();
    // Without items there is no spacing, only 30 + 50.
    EXPECT_EQ(stack.GetSize().y, 80);

    for (const float height : {100.0f, 999.0f, 40.0f})
        stack.AddChild("Item").SetSize({80, height});
    stack.Children()[1]->SetActive(false);
    app.Step();
    EXPECT_EQ(stack.GetSize().y, 30 + 100 + 10 + 40 + 50);
    // The stack is now 230 tall, so its top edge lies 115 above its centre, and items are laid
    // down from there.
    EXPECT_EQ(stack.Children()[0]->GetPosition(), Vec2(0, 115 - 30 - 50));
    EXPECT_EQ(stack.Children()[2]->GetPosition(), Vec2(0, 115 - 30 - 100 - 10 - 20));

    // One that pops in takes its room as it grows.
    stack.Children()[2]->SetScale(0);
    app.Step();
    // The spacing of 10 goes along with the item that has shrunk to nothing.
    EXPECT_EQ(stack.GetSize().y, 30 + 100 + 50);

    // A stack within is measured first, in the same frame.
    GameObject& inner = stack.AddChild("Inner");
    inner.Add<StackLayout>(5, 0, 5);
    inner.AddChild("Item").SetSize({80, 20});
    app.Step();
    // The inner stack is 5 + 20 + 5 = 30 tall. The item scaled to nothing still counts for no
    // room, so only one spacing is added.
    EXPECT_EQ(stack.GetSize().y, 30 + 100 + 10 + 30 + 50);
}

// A square is at most 100 wide. Ten in 400 by 150 fit best in two rows of five: the width allows
// 80 and the height 75, so 75 it is. Three rows would leave only 50, and a single row 40.
TEST(Layout, PackedSquaresTakeAsFewRowsAsKeepThemLargest)
{
    struct Case
    {
        int count;
        float width;
        float maxHeight;
        Vec2 size;
        float side;
    };
    const Case cases[] = {
        {4, 1000, 1000, {1000, 100}, 100},
        {10, 500, 250, {500, 200}, 100},
        {10, 400, 150, {400, 150}, 75},
    };
    for (const auto& [count, width, maxHeight, size, side] : cases)
    {
        TestApp app;
        GameObject& packed = SceneRoot().AddChild("Packed");
        // The height starts at 0 and is left for the layout to set.
        packed.SetSize({width, 0});
        packed.Add<PackedLayout>(100, maxHeight);
        for (int i = 0; i < count; ++i)
            packed.AddChild("Square");
        app.Step();
        EXPECT_EQ(packed.GetSize(), size) << count << " in " << width;
        EXPECT_EQ(packed.Children().back()->GetSize(), Vec2(side));
    }
}

// Seven squares in rows of four leave three, 300 wide, starting at -150. Ten leave two, starting
// at -100, in the third row of a 300 tall block.
TEST(Layout, PackedSquaresCentreAShortLastRowInTheirObject)
{
    struct Case
    {
        int count;
        float width;
        /// Around the object's centre.
        std::vector<Rect> lastRow;
    };
    const Case cases[] = {
        // Rows of four, and one short.
        {7, 400, {{{-150, -100}, {-50, 0}}, {{-50, -100}, {50, 0}}, {{50, -100}, {150, 0}}}},
        // Rows of four, and two short.
        {10, 400, {{{-100, -150}, {0, -50}}, {{0, -150}, {100, -50}}}},
    };
    for (const auto& [count, width, lastRow] : cases)
    {
        TestApp app;
        // Placed away from the screen's middle, so a row centred on anything but its own object
        // would show.
        GameObject& packed = SceneRoot().AddChild("Packed").Place(Anchor::Centre, {120, -300}, {width, 0});
        packed.Add<PackedLayout>(100, 1000);
        // A hidden square takes no place.
        packed.AddChild("Hidden").SetActive(false);
        for (int i = 0; i < count; ++i)
            packed.AddChild("Square");
        app.Step();

        const Vec2 centre = packed.WorldRect().Centre();
        std::vector<Rect> seen;
        // Walks only the last children, as many as the row should hold. A signed size is needed
        // for stepping back from the end.
        for (auto square = packed.Children().end() - std::ssize(lastRow); square != packed.Children().end(); ++square)
            seen.push_back((*square)->WorldRect().Moved(-centre));
        EXPECT_EQ(seen, lastRow) << count << " in " << width;
    }
}

TEST(Animator, PlaysOneClipAtATimeAndABoolOnlyWhenItChanges)
{
    TestApp app;
    Animator& animator = app.Add<Animator>();
    GameObject& object = animator.Object();
    // A clip is given as a function that makes its tween, so nothing moves until the animator
    // plays it.
    const auto scaleTo = [&](float scale, float seconds) {
        return [&object, scale, seconds] { return TweenScale(object, scale, seconds); };
    };
    animator.DefineEntry(scaleTo(9, 5));
    animator.DefineTrigger("Close", scaleTo(0, 0.5f));
    animator.DefineBool("open", scaleTo(2, 0.5f), scaleTo(3, 0.5f));
    app.Run(1);
    EXPECT_EQ(animator.CurrentLength(), 5);

    // Only "Close" may start a clip. The unknown trigger is ignored, and the bool is false
    // already, so its "off" clip, which would end at 3, stays unplayed. A scale of 0 also shows
    // that the five-second entry clip has stopped pulling towards 9.
    animator.SetTrigger("Close");
    animator.SetTrigger("Unknown");
    animator.SetBool("open", false);
    app.Run(1);
    EXPECT_EQ(object.GetScale(), 0);

    animator.SetBool("open", true);
    app.Run(1);
    EXPECT_EQ(object.GetScale(), 2);
}

TEST(Particles, EachAttractedParticleArrivesExactlyOnceHoweverItsFlightEnds)
{
    // Ways for the flight to end: undisturbed, emitter hidden, emitter destroyed, or goal
    // destroyed.
    const std::function<void(GameObject&, GameObject&)> endings[] = {
        [](GameObject&, GameObject&) {}, [](GameObject& emitter, GameObject&) { emitter.SetActive(false); },
        [](GameObject& emitter, GameObject&) { emitter.Destroy(); },
        [](GameObject&, GameObject& attractor) { attractor.Destroy(); }};
    for (const auto& end : endings)
    {
        // Declared ahead of the app, so the counter outlives the callback that refers to it.
        int arrivals = 0;
        TestApp app;
        GameObject& attractor = SceneRoot().AddChild("Attractor");
        auto& emitter = app.Add<ParticleEmitter>(ParticleStyle{.stagger = 0.1f, .lifetime = {0.5f, 0.5f}});
        emitter.SetAttractor(attractor);
        emitter.onArrived.Add(&app, [&] { ++arrivals; });
        app.Step();

        emitter.Emit(10);
        app.Run(0.75f);
        // Particles leave 0.1 seconds apart and fly for 0.5, so those arriving at 0.5, 0.6 and 0.7
        // are in by now. The other seven, some in flight and some not yet sent out, must still be
        // counted whatever the ending does.
        EXPECT_EQ(arrivals, 3);
        end(emitter.Object(), attractor);
        app.Run(3);
        EXPECT_EQ(arrivals, 10);
    }

    // An emitter that is not active sends its particles straight to their goal.
    int arrivals = 0;
    TestApp app;
    auto& emitter = app.Add<ParticleEmitter>(ParticleStyle{});
    emitter.SetAttractor(SceneRoot().AddChild("Attractor"));
    emitter.onArrived.Add(&app, [&] { ++arrivals; });
    emitter.Object().SetActive(false);
    emitter.Emit(4);
    // No frame has run since Emit, so the arrivals are raised within the call itself.
    EXPECT_EQ(arrivals, 4);
}

TEST(Particles, AFlowRunsFromPlayUntilStop)
{
    TestApp app;
    auto& emitter = app.Add<ParticleEmitter>(ParticleStyle{.burst = 2, .rate = 10, .lifetime = {5, 5}});
    int arrivals = 0;
    emitter.onArrived.Add(&app, [&] { ++arrivals; });
    app.Step();
    emitter.Play();
    // The burst gives 2 and the flow 10 more. The extra 0.05 seconds keeps the tenth clear of the
    // last frame's rounding.
    app.Run(1.05f);
    emitter.Stop();
    app.Run(1);
    // With a life of 5 seconds none has gone yet, so a thirteenth could only come from a flow that
    // had not stopped.
    EXPECT_EQ(emitter.ParticleCount(), 12);
    app.Run(5);
    EXPECT_EQ(emitter.ParticleCount(), 0);
    // With nothing to fly to, they fade away instead of arriving.
    EXPECT_EQ(arrivals, 0);
}
