/*
 * Checks when routines and delayed calls run, what ends them, and how time and random numbers
 * behave under a TestApp. The coroutines of Actor note what they do together with the frame,
 * counted from the making of the actor, so expectations can name exact frames. A routine runs at
 * once up to its first wait and is resumed in later frames. Within a frame Update comes first,
 * then delayed calls, then routines, then LateUpdate.
 */
#include "Probe.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
struct Actor : Component
{
    void Note(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::Frame() - firstFrame)); }
    void Ring() { Note("ring"); }

    Routine Waits()
    {
        Note("begin");
        co_await Seconds(0);
        Note("zero");
        co_await Until([] { return true; });
        co_await Child();
        Note("parent");
        co_await Until([this] { return open; });
        Note("open");
    }

    Routine Child()
    {
        co_await Seconds(0.1f);
        Note("child");
    }

    Routine Real()
    {
        co_await RealSeconds(0.1f);
        Note("real");
    }

    Routine Count()
    {
        // The count goes up on each resumption, so it tells for how many frames the routine has
        // lived on.
        for (;; ++count)
            co_await NextFrame();
    }

    Routine StopItself()
    {
        // Stopping takes hold at the next wait: the code up to there still runs, but nothing
        // resumes it.
        StopAllRoutines();
        Note("ran on");
        co_await NextFrame();
        Note("resumed");
    }

    Routine Fail()
    {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }

    // The child is taken by value, so the waiting coroutine holds it for as long as it waits. It
    // may come from another actor.
    Routine Await(Routine child)
    {
        co_await child;
        Note("after");
    }

    Routine Tick()
    {
        for (;;)
        {
            co_await NextFrame();
            Note("tick");
        }
    }

    Routine Finish()
    {
        Note("finished");
        co_return;
    }

    void LateUpdate() override
    {
        // The field is emptied before the call, so the function does not run again in the next
        // frame.
        if (late)
            std::exchange(late, {})();
    }

    Trace trace;
    std::uint64_t firstFrame = Time::Frame();
    bool open = false;
    int count = 0;
    /// Runs once, after this frame's routines.
    std::function<void()> late;
};

struct Routines : testing::Test
{
    // Declared before app, and so destroyed after it, because probes still write here while the
    // app ends.
    Trace trace;
    TestApp app;
    Actor& actor = app.Add<Actor>();
};
} // namespace

TEST_F(Routines, RunAtOnceAndResumeOnTheFrameTheirWaitEnds)
{
    const RoutineHandle handle = actor.StartRoutine(actor.Waits());
    app.Step(20);
    EXPECT_TRUE(handle.IsRunning());
    actor.open = true;
    app.Step();

    // Seconds(0) costs one frame, and a condition that already holds costs none. The child starts
    // in frame 1 and waits 0.1 s, six frames of 1/60 s, to frame 7, where its parent goes on at
    // once.
    EXPECT_THAT(actor.trace, ElementsAre("begin@0", "zero@1", "child@7", "parent@7", "open@21"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, GameTimeFollowsTheScaleAndIsCappedWhileRealTimeIsNeither)
{
    Time::SetScale(0);
    actor.StartRoutine(actor.Child());
    actor.StartRoutine(actor.Real());
    actor.CallAfter(0.1f, &Actor::Ring);
    app.Step(30);
    EXPECT_THAT(actor.trace, ElementsAre("real@6"));

    Time::SetScale(1);
    // The real clock jumps by 10 s, but the game gets only 1/3 s of it. That still exceeds 0.1 s,
    // so both waits end in frame 31, the delayed call ahead of the routine.
    app.clock.Advance(10);
    app.Step();
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    EXPECT_GT(Time::RealDelta(), 10);
    EXPECT_THAT(actor.trace, ElementsAre("real@6", "ring@31", "child@31"));
}

TEST(Random, OneSeedGivesOneRunAndAnotherSeedAnother)
{
    const auto draws = [](std::uint64_t seed) {
        TestApp app({}, seed);
        std::vector<int> numbers;
        for (int i = 0; i < 8; ++i)
            numbers.push_back(Random().Range(0, 1000));
        return numbers;
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
}

TEST_F(Routines, OutliveDisablingButNotDeactivationWhichDelayedCallsOutlive)
{
    app.Step();
    actor.StartRoutine(actor.Count());
    actor.SetEnabled(false);
    app.Step(3);
    EXPECT_EQ(actor.count, 3);

    actor.CallAfter(0, &Actor::Ring);
    actor.CallAfter(0, &Actor::Ring);
    // This ends Count for good, so the count stays at 3 after the object is shown again. The two
    // calls, though alike, both ring in the next frame, the fifth.
    actor.Object().SetActive(false);
    actor.StartRoutine(actor.Waits());
    // Below is active itself, but its parent is hidden, so its routine does not begin.
    Actor& below = actor.Object().AddChild("Below").Add<Actor>();
    below.StartRoutine(below.Waits());
    EXPECT_THAT(below.trace, testing::IsEmpty());
    app.Step();
    actor.Object().SetActive(true);
    app.Step(3);
    EXPECT_EQ(actor.count, 3);
    EXPECT_THAT(actor.trace, ElementsAre("ring@5", "ring@5"));
}

TEST_F(Routines, ACallWithNoDelayWaitsForTheNextFrameAndCancellingDropsOnlyTheCallsOfItsComponent)
{
    Probe& probe = AddProbe(SceneRoot(), trace, "probe");
    app.Step();
    bool called = false;
    probe.hookedStep = "Update";
    probe.hook = [&] {
        // Delayed calls run after Update, so a call that did not wait for the next frame would
        // sound in the frame that made it.
        if (!std::exchange(called, true))
            probe.CallAfter(0, [&] { trace.emplace_back("call"); });
    };
    trace.clear();
    app.Step();
    EXPECT_THAT(trace, ElementsAre("probe.Update"));
    app.Step();
    EXPECT_THAT(trace, ElementsAre("probe.Update", "probe.Update", "call"));

    Actor& other = app.Add<Actor>();
    actor.CallAfter(0.1f, &Actor::Ring);
    other.CallAfter(0.1f, &Actor::Ring);
    actor.CancelCalls();
    app.Run(0.2f);
    EXPECT_THAT(actor.trace, testing::IsEmpty());
    EXPECT_THAT(other.trace, ElementsAre(testing::StartsWith("ring@")));
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait)
{
    actor.StartRoutine(actor.StopItself());
    app.Step(3);
    EXPECT_THAT(actor.trace, ElementsAre("ran on@0"));
}

TEST_F(Routines, EndingAnotherComponentLeavesTheRoutinesThatStoppedOrFinishedEarlierInTheFrameStopped)
{
    const std::pair<const char*, std::function<void(GameObject&)>> ends[] = {
        {"deactivated", [](GameObject& object) { object.SetActive(false); }},
        {"destroyed", [](GameObject& object) { object.Destroy(); }},
    };
    actor.StartRoutine(actor.Count());
    for (const auto& [how, end] : ends)
    {
        Actor& other = app.Add<Actor>();
        app.Step();
        other.StartRoutine(other.Count());
        RoutineHandle stopped;
        RoutineHandle finished;
        // The stop, the finish and the end of the other object all fall in one frame, after its
        // routines have run. Ending the other must neither revive those two nor disturb the
        // actor's own Count, which goes up by 2 in the two frames that follow.
        actor.late = [&] {
            stopped = actor.StartRoutine(actor.Tick());
            stopped.Stop();
            finished = actor.StartRoutine(actor.Finish());
            end(other.Object());
        };
        actor.trace.clear();
        app.Step();
        ASSERT_FALSE(stopped.IsRunning()) << how;
        ASSERT_FALSE(finished.IsRunning()) << how;

        const int counted = actor.count;
        app.Step(2);
        EXPECT_THAT(actor.trace, ElementsAre(testing::StartsWith("finished@"))) << how;
        EXPECT_EQ(actor.count, counted + 2) << how;
    }
}

TEST_F(Routines, NothingRunsOnBehalfOfAComponentThatHasGone)
{
    Actor& other = app.Add<Actor>();
    bool called = false;
    other.CallAfter(0.1f, [&] { called = true; });
    // The actor waits on a coroutine that runs inside other. Once other is gone it must not be
    // resumed, so the waiting routine ends too.
    const RoutineHandle borrowed = actor.StartRoutine(actor.Await(other.Count()));

    other.Object().Destroy();
    app.Run(1);

    EXPECT_FALSE(called);
    EXPECT_FALSE(borrowed.IsRunning());
}

TEST_F(Routines, AnExceptionInAChildEndsItsParentAndIsLoggedOnce)
{
    app.AllowExceptions();
    // Fail throws in the next frame. The exception passes through Await before it can note
    // anything, and is logged once, not once for each of the two.
    actor.StartRoutine(actor.Await(actor.Fail()));
    actor.StartRoutine(actor.Count());
    app.Step(3);

    EXPECT_THAT(actor.trace, testing::IsEmpty());
    EXPECT_EQ(app.Logged("tripped"), 1);
    EXPECT_EQ(actor.count, 3);
}
