/*
 * Drives the retry and time-out rules of InitializableSystem with ScriptedSystem, whose attempts
 * end only when a test calls InitializationPass or InitializationFail. Outcome and time are
 * thereby controlled apart: a test sets the result, then steps the app to see what follows. The
 * same systems feed the pass callbacks, where groups wait for results or time-outs, and two small
 * types show how singletons are registered.
 */
#include "ScriptedSystem.h"
#include "engine/Time.h"
#include "packages/foundation/InitializableSystemInitializationPassCallbacks.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace
{
using enum Fennrook::InitializationStatus;
using PassCallbacks = Fennrook::InitializableSystemInitializationPassCallbacks;

TEST(InitializableSystem, RetriesAfterADelayThatDoublesUpTo64Seconds)
{
    TestApp app;
    auto& system = app.Add<ScriptedSystem>();
    app.Step();

    for (const int delay : {2, 4, 8, 16, 32, 64, 64})
    {
        ASSERT_EQ(system.initializationStatus(), PENDING);
        system.InitializationFail();
        EXPECT_EQ(app.log.back().text, fmt::format("[ScriptedSystem.Initialize]: RETRY after {} seconds", delay));
        // A second is 60 steps. For a delay of 2, the system is still in FAIL after 119 steps and
        // the 120th starts the next attempt.
        app.Step(delay * 60 - 1);
        EXPECT_EQ(system.initializationStatus(), FAIL);
        app.Step();
    }
    // The attempt made at the start, plus one retry for each of the seven delays.
    EXPECT_EQ(system.attempts, 8);
}

TEST(InitializableSystem, HearsEveryPassButOnlyTheFailureOfARunningAttempt)
{
    TestApp app;
    auto& system = app.Add<ScriptedSystem>();
    // Without the automatic start the status stays NONE after the step, so the first failure below
    // meets a system with no attempt running.
    system._initializeOnStart = false;
    std::vector<Fennrook::InitializationStatus> heard;
    for (Event<>* event : {&system.OnInitializationPass, &system.OnInitializationFail})
        event->Add(&app, [&] { heard.push_back(system.initializationStatus()); });
    app.Step();

    system.InitializationFail();
    EXPECT_EQ(system.initializationStatus(), NONE);
    system.StartInitialization();
    // Only the first of these two failures ends a running attempt and is heard. Both passes are
    // heard, and the failure after them is ignored, which gives FAIL, PASS, PASS.
    system.InitializationFail();
    system.InitializationFail();
    system.InitializationPass();
    system.InitializationPass();
    system.InitializationFail();
    EXPECT_THAT(heard, testing::ElementsAre(FAIL, PASS, PASS));

    // The heard failure scheduled a retry, and passing doesn't cancel it. The ignored failures
    // scheduled none, so the total is the first attempt plus one.
    app.Run(10);
    EXPECT_EQ(system.attempts, 2) << "the one retry outlives the pass";
}

TEST(InitializableSystem, AFrozenGameClockHoldsRetriesButNotTimeOuts)
{
    TestApp app;
    auto& system = app.Add<ScriptedSystem>();
    app.Step();
    // At scale 0 the game clock stands still, so the 2-second retry never comes due and attempts
    // stays at 1. The wait is measured in real time and ends after 4.9 + 0.1 = 5 seconds.
    Time::SetScale(0);
    system.InitializationFail();
    const RoutineHandle wait = system.StartRoutine(system.WaitToInitializeOrTimeOut(Time::Real(), 5, 1));

    app.Run(4.9f);
    EXPECT_TRUE(wait.IsRunning());
    app.Run(0.1f);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(system.attempts, 1);
}

// Plain Singleton lets each newcomer replace the registered instance, so the last to wake wins.
struct Last : Singleton<Last>
{
};

// The initializable variant keeps the first to wake. A later instance isn't registered but still
// runs its own initialization.
struct First : SingletonInitializableSystem<First>
{
    void Initialize() override { InitializationPass(); }
};

TEST(Singleton, TheLastOrTheFirstToWakeIsRegisteredUntilItIsDestroyed)
{
    TestApp app;
    app.Add<Last>();
    auto& last = app.Add<Last>();
    auto& first = app.Add<First>();
    auto& duplicate = app.Add<First>();
    app.Step();
    EXPECT_EQ(Last::Instance(), &last);
    EXPECT_EQ(First::Instance(), &first);
    EXPECT_TRUE(duplicate.IsInitialized());

    last.Object().Destroy();
    first.Object().Destroy();
    app.Step();
    // Destroying the registered instance empties the slot. Neither the earlier Last nor the
    // duplicate First moves up; only an instance that wakes afterwards takes the place.
    EXPECT_FALSE(Last::Instance());
    EXPECT_FALSE(First::Instance());

    auto& successor = app.Add<First>();
    app.Step();
    EXPECT_EQ(First::Instance(), &successor);
}

struct PassCallbacksTest : testing::Test
{
    // Adds one group and notes the real time at which its callbacks run, rounded to whole seconds
    // so that a frame more or less doesn't matter. A group that never runs leaves no entry in
    // ranAt. The name is captured by value because the parameter is gone by then.
    void AddConfig(std::string name, std::vector<Ref<Fennrook::InitializableSystem>> systems,
                   std::vector<float> timeouts)
    {
        callbacks.configs.push_back({std::move(systems), std::move(timeouts)});
        callbacks.configs.back().callbacks.Add(&app, [this, name] { ranAt[name] = std::lround(Time::Real()); });
    }

    TestApp app;
    ScriptedSystem& a = app.Add<ScriptedSystem>();
    ScriptedSystem& b = app.Add<ScriptedSystem>();
    PassCallbacks& callbacks = app.Add<PassCallbacks>();
    std::map<std::string, long> ranAt;
};

TEST_F(PassCallbacksTest, GroupsWaitSideBySideAndTheirSystemsInTurn)
{
    AddConfig("nothing", {}, {});
    AddConfig("pass or fail", {a}, {PassCallbacks::UNTIL_PASS_OR_FAIL});
    AddConfig("pass", {a}, {PassCallbacks::UNTIL_PASS});
    // The systems are waited for in turn: 3 seconds for a, then 2 for b, so the group runs at 5.
    // The failure of a at 1.5 doesn't cut its timed wait short.
    AddConfig("two time-outs", {a, b}, {3, 2});
    AddConfig("never", {b}, {PassCallbacks::UNTIL_PASS});

    app.Run(1.5f);
    a.InitializationFail();
    app.Run(6);
    a.InitializationPass();
    app.Run(60);

    // The failure at 1.5 rounds to 2 and the pass at 7.5 to 8. The group "never" is absent because
    // b neither passes nor has a time-out.
    EXPECT_EQ(ranAt, (decltype(ranAt){{"nothing", 0}, {"pass or fail", 2}, {"two time-outs", 5}, {"pass", 8}}));
}

TEST_F(PassCallbacksTest, SkipsAnEntryWithoutASystemOrATimeOut)
{
    // The null system is skipped despite its time-out of 0, and b is skipped because the list has
    // no third time-out. Only the wait of 1 second for a remains.
    AddConfig("broken", {nullptr, a, b}, {0, 1});
    app.Run(3);
    EXPECT_EQ(ranAt, (decltype(ranAt){{"broken", 1}}));
    EXPECT_EQ(app.Logged("is skipped"), 2);
}
} // namespace
