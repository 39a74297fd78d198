/*
 * Pins the order in which objects wake, start, update and end, and how keys and pointer presses
 * reach them within a frame. Probes write the steps they receive into a trace; a test builds
 * objects, runs frames with Step and compares the trace. Changes take hold at different times:
 * showing an object wakes it at once, while scene loads and destruction wait for a frame. Tests
 * therefore look at the trace both before and after a step, and clear it to leave out the set-up.
 */
#include "Probe.h"
#include "engine/Runtime.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Lifecycle, ASceneLoadDestroysTheOldSceneThenWakesTellsAndStartsTheNew)
{
    Trace trace;
    const auto first = [&](GameObject& root) {
        AddProbe(root, trace, "old");
        // KeepAcrossScenes is called on nested, the child, yet kept outlives the load as well:
        // keeping an object also keeps the one above it.
        AddProbe(AddProbe(root, trace, "kept").Object(), trace, "nested").Object().KeepAcrossScenes();
    };
    const auto second = [&](GameObject& root) {
        // Building order is not tree order: b is made after a, but lies before it.
        GameObject& early = root.AddChild("early");
        AddProbe(root, trace, "a");
        AddProbe(early, trace, "b");
    };
    TestApp app({{"First", first}, {"Second", second}});
    app.Step();
    SceneManager::OnActiveSceneChanged().Add(
        &app, [&](const std::string& from, const std::string& to) { trace.push_back(from + ">" + to); });

    trace.clear();
    // Load only asks for the scene; the old one lives on until the next frame.
    SceneManager::Load("Second");
    EXPECT_THAT(trace, IsEmpty());
    app.Step();

    // Waking follows the order of making, so a comes before b. The change is told after both have
    // woken and before either starts. The kept probes are older, so they update first, and they do
    // not wake again.
    EXPECT_THAT(trace, ElementsAre("old.OnDisable", "old.OnDestroy", "a.Awake", "a.OnEnable", "a.Resume", "b.Awake",
                                   "b.OnEnable", "b.Resume", "First>Second", "a.Start", "b.Start", "kept.Update",
                                   "nested.Update", "a.Update", "b.Update"));
    EXPECT_EQ(SceneManager::ActiveIndex(), 1);

    // An unknown name and an index past the last scene, which is 1, are both logged and leave the
    // active scene as it is.
    SceneManager::Load("Nowhere");
    SceneManager::Load(2);
    app.Step();
    EXPECT_EQ(SceneManager::ActiveName(), "Second");
    EXPECT_EQ(app.Logged("There is no scene"), 2);
}

TEST(Lifecycle, AnInactiveObjectWakesWhenActivatedAndATemplateWhenMade)
{
    Trace trace;
    TestApp app;
    GameObject& parent = SceneRoot().AddChild("parent");
    AddProbe(parent, trace, "p");
    // A new component does not wake on being added, so hiding its object before the next frame
    // keeps the trace empty.
    parent.SetActive(false);
    app.Step(3);
    EXPECT_THAT(trace, IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(trace, ElementsAre("p.Awake", "p.OnEnable", "p.Resume"));
    // Hidden before a frame could start it, p gets its Start only after it is shown again, but it
    // does not wake a second time.
    parent.SetActive(false);
    app.Step();
    trace.clear();
    parent.SetActive(true);
    app.Step();
    EXPECT_THAT(trace, ElementsAre("p.OnEnable", "p.Start", "p.Update"));

    trace.clear();
    // A disabled component still wakes in the next frame and hears Resume, but gets no OnEnable,
    // Start or Update.
    parent.Add<Probe>(trace, "late").SetEnabled(false);
    EXPECT_THAT(trace, IsEmpty());
    app.Step();
    EXPECT_THAT(trace, ElementsAre("late.Awake", "late.Resume", "p.Update"));

    bool fieldsWereSet = false;
    Instantiate(Template<Probe>{"Copy", [&](GameObject& object) -> Probe& {
                                    Probe& probe = object.Add<Probe>(trace, "t");
                                    // Showing an ordinary object wakes it at once. Here Awake must
                                    // wait until the function returns, or it would run before the
                                    // hook below is set.
                                    object.SetActive(false);
                                    object.SetActive(true);
                                    probe.hookedStep = "Awake";
                                    probe.hook = [&] { fieldsWereSet = true; };
                                    return probe;
                                }});
    EXPECT_TRUE(fieldsWereSet);
}

TEST(Lifecycle, DestructionWaitsForTheEndOfTheFrameAndNullsEveryReference)
{
    Trace trace;
    TestApp app;
    Probe& killer = AddProbe(SceneRoot(), trace, "killer");
    const Ref<Probe> parent = AddProbe(SceneRoot(), trace, "parent");
    const Ref<Probe> child = AddProbe(parent->Object(), trace, "child");
    const Ref<Probe> heir = AddProbe(SceneRoot(), trace, "heir");
    app.Step();
    // The heir is destroyed while the end-of-frame destruction is already under way, and must
    // still go in that same frame.
    child->hookedStep = "OnDestroy";
    child->hook = [&] { heir->Object().Destroy(); };

    killer.hookedStep = "Update";
    killer.hook = [&] {
        // child is asked to go three times, through its object, its component and its parent, yet
        // it ends once.
        child->Object().Destroy();
        child->DestroyComponent();
        parent->Object().Destroy();
    };
    trace.clear();
    app.Step();

    // The doomed objects still update in the frame that destroys them. Parent and child are both
    // disabled before either gets OnDestroy, the parent first each time.
    EXPECT_THAT(trace, ElementsAre("killer.Update", "parent.Update", "child.Update", "heir.Update", "parent.OnDisable",
                                   "child.OnDisable", "parent.OnDestroy", "child.OnDestroy", "heir.OnDisable",
                                   "heir.OnDestroy"));
    EXPECT_FALSE(parent || child || heir);
    EXPECT_THROW(child->SetEnabled(false), std::logic_error);
}

TEST(Lifecycle, WhatIsMadeDeepUnderAHiddenObjectNeitherWakesNorRunsUntilItIsShownAndThenWakesOnce)
{
    Trace trace;
    TestApp app;
    GameObject& hidden = SceneRoot().AddChild("hidden");
    GameObject& middle = hidden.AddChild("middle");
    app.Step();
    hidden.SetActive(false);

    // Two levels down: "middle" is active itself, only its parent is not.
    Probe& deep = AddProbe(middle.AddChild("lower"), trace, "deep");
    // Started under a hidden ancestor, the routine does not even run to its first wait. Showing
    // the object later does not bring it back, so the final trace has no Tick.
    const RoutineHandle ticking = deep.StartRoutine(deep.Ticks());
    app.Step(3);
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_FALSE(ticking.IsRunning());

    hidden.SetActive(true);
    app.Step();
    hidden.SetActive(false);
    hidden.SetActive(true);
    app.Step();
    EXPECT_THAT(trace, ElementsAre("deep.Awake", "deep.OnEnable", "deep.Resume", "deep.Start", "deep.Update",
                                   "deep.OnDisable", "deep.OnEnable", "deep.Update"));
}

TEST(Lifecycle, ATemplateWakesWhatItMakesAtAnyDepthBeforeItIsReturned)
{
    Trace trace;
    TestApp app;
    Instantiate(Template<Probe>{
        "Copy", [&](GameObject& object) -> Probe& { return AddProbe(object.AddChild("middle"), trace, "deep"); }});
    EXPECT_THAT(trace, ElementsAre("deep.Awake", "deep.OnEnable", "deep.Resume"));
}

TEST(Lifecycle, DestroyingAnObjectEndsEveryWokenComponentBelowItHiddenOrNotAndNoOther)
{
    Trace trace;
    TestApp app;
    GameObject& parent = SceneRoot().AddChild("parent");
    AddProbe(parent, trace, "shown");
    const Ref<Probe> hidden = AddProbe(parent, trace, "hidden");
    const Ref<Probe> deep = AddProbe(hidden->Object(), trace, "deep");
    GameObject& asleep = parent.AddChild("asleep");
    asleep.SetActive(false);
    const Ref<Probe> never = AddProbe(asleep, trace, "never");
    app.Step();
    // hidden and deep get their OnDisable here, before the trace is cleared, so destruction owes
    // them only OnDestroy. never has not woken and gets nothing.
    hidden->Object().SetActive(false);
    app.Step();

    trace.clear();
    parent.Destroy();
    app.Step();

    EXPECT_THAT(
        trace, ElementsAre("shown.Update", "shown.OnDisable", "shown.OnDestroy", "hidden.OnDestroy", "deep.OnDestroy"));
    EXPECT_FALSE(hidden || deep || never);
}

TEST(Lifecycle, NoticesComeOncePerChangeAndQuitComesBeforeDestruction)
{
    Trace trace;
    {
        // Leaving this block destroys the app, which sends Quit, OnDisable and OnDestroy while the
        // trace still lives.
        TestApp app;
        AddProbe(SceneRoot(), trace, "p").Object().KeepAcrossScenes();
        AddProbe(SceneRoot(), trace, "asleep").Object().SetActive(false);
        app.Step();
        trace.clear();
        Runtime& runtime = app.GetRuntime();
        // The app has the focus already, so this gives no notice, and neither does the second
        // SetPaused(true).
        runtime.SetFocus(true);
        runtime.SetFocus(false);
        runtime.SetPaused(true);
        runtime.SetPaused(true);
        runtime.SetPaused(false);
        runtime.ReportLowMemory();
    }
    EXPECT_THAT(trace,
                ElementsAre("p.Blur", "p.Pause", "p.Resume", "p.LowMemory", "p.Quit", "p.OnDisable", "p.OnDestroy"));
}

TEST(Lifecycle, AnExceptionEndsOnlyTheStepThatThrewIt)
{
    Trace trace;
    TestApp app;
    app.AllowExceptions();
    Probe& faulty = AddProbe(SceneRoot(), trace, "faulty");
    faulty.hookedStep = "Update";
    faulty.hook = [] { throw std::runtime_error("out of letters"); };
    AddProbe(SceneRoot(), trace, "sound");

    // An exception does not switch the component off: faulty updates, throws and is logged in both
    // frames.
    app.Step(2);

    EXPECT_THAT(trace, Contains("sound.Update").Times(2));
    EXPECT_EQ(app.Logged("[Probe.Update] Unhandled exception: out of letters"), 2);
}

TEST(Input, AClaimedKeyReachesOnlyTheHighestRunningClaimThatWantsIt)
{
    Trace trace;
    TestApp app;
    const auto claim = [&](const std::string& name, int order) -> Component& {
        Component& owner = app.Add<Component>();
        // The name is copied into the handler, because the string behind the reference may be gone
        // when a key is pressed.
        Input::ClaimKeys(owner, order, [&trace, name](Key key) {
            trace.push_back(name);
            return key == Key::Escape;
        });
        return owner;
    };
    Component& low = claim("low", 1);
    Component& high = claim("high", 2);
    Component& later = claim("later", 1);

    app.Press(Key::L);
    EXPECT_TRUE(Input::KeyDown(Key::L));
    app.Press(Key::Escape);
    EXPECT_FALSE(Input::KeyDown(Key::Escape) || Input::KeyDown(Key::L));
    // No claim wants L, so it passes high, then later, then low, the newer of equal orders first,
    // and KeyDown still shows it. Escape stops at high.
    EXPECT_THAT(trace, ElementsAre("high", "later", "low", "high"));

    // A claim stops running when its owner is hidden, disabled or destroyed. With none left,
    // Escape reaches KeyDown.
    high.Object().SetActive(false);
    later.SetEnabled(false);
    low.Object().Destroy();
    app.Step();
    app.Press(Key::Escape);
    EXPECT_TRUE(Input::KeyDown(Key::Escape));
}

TEST(Input, WhatAPressMakesStartsAndIsUpdatedInTheFrameOfThePress)
{
    Trace trace;
    TestApp app;
    // Presses are routed before the frame wakes and updates its objects, so what the router makes
    // joins that same frame.
    app.GetRuntime().input.SetPointerRouter([&](const PointerEvent& event) {
        if (event.kind == PointerEvent::Kind::Down)
            AddProbe(SceneRoot(), trace, "made");
    });
    app.Down({5, 5});
    EXPECT_THAT(trace, ElementsAre("made.Awake", "made.OnEnable", "made.Resume", "made.Start", "made.Update"));
}

TEST(Input, EveryPressEndsInAFrameOfItsOwnAndLosingTheFocusOrPausingEndsIt)
{
    using enum PointerEvent::Kind;
    TestApp app;
    std::vector<PointerEvent::Kind> routed;
    app.GetRuntime().input.SetPointerRouter([&](const PointerEvent& event) { routed.push_back(event.kind); });
    // The third Up has no press to end and the last Down finds one held already, so neither is
    // routed. Frames 0 and 1 each take one whole press, and frame 2 leaves the third held.
    for (const auto kind : {Down, Up, Down, Up, Up, Down, Down})
        app.GetRuntime().input.Push({kind});

    std::vector<bool> released;
    for (int frame = 0; frame < 5; ++frame)
    {
        // Losing the focus cancels the held press, which counts as released in frame 3 and no
        // longer in frame 4.
        if (frame == 3)
            app.GetRuntime().SetFocus(false);
        app.Step();
        released.push_back(Input::PointerReleased());
    }
    EXPECT_THAT(released, ElementsAre(true, true, false, true, false));
    EXPECT_THAT(routed, ElementsAre(Down, Up, Down, Up, Down, Cancel));

    app.GetRuntime().SetFocus(true);
    app.Down({5, 5});
    app.GetRuntime().SetPaused(true);
    app.Step();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_THAT(routed, ElementsAre(Down, Up, Down, Up, Down, Cancel, Down, Cancel));
}
