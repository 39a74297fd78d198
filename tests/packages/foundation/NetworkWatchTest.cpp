/*
 * Exercises three watchers of the connection. NetworkManager looks at the device's reachability at
 * intervals, NetworkInitializationChecker sums up the results of several systems, and
 * NetworkChecker sends an HTTP probe whose answer its callers share. The first two fixtures write
 * '+' for good news and '-' for bad into one string, so a single comparison checks both order and
 * number. The third holds replies back until the test answers.
 */
#include "ScriptedSystem.h"
#include "packages/foundation/NetworkChecker.h"
#include "packages/foundation/NetworkInitializationChecker.h"
#include "packages/foundation/NetworkManager.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace
{
using namespace Fennrook;
using enum Platform::Reachability;
using testing::ElementsAre;

struct NetworkManagerTest : testing::Test
{
    NetworkManagerTest()
    {
        network.OnNetworkConnected.Add(&app, [this] { heard += '+'; });
        network.OnNetworkDisconnected.Add(&app, [this] { heard += '-'; });
    }

    TestApp app;
    NetworkManager& network = app.Add<NetworkManager>();
    std::string heard;
};

TEST_F(NetworkManagerTest, ReportsEveryChangeButNotAnOfflineStart)
{
    network.checkSecondsFrequency = 2;
    // The offline start is silent, carrier data gives '+', the change to the local network gives
    // another '+' although the device was already online, and losing it gives '-'. Each run of 5
    // seconds is long enough for a check every 2 seconds to notice the change.
    for (const auto state : {NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork, NotReachable})
    {
        app.device.reachability = state;
        app.Run(5);
        EXPECT_EQ(network.lastNetworkReachability(), state);
    }
    EXPECT_EQ(heard, "++-");
    EXPECT_EQ(app.Logged("Changed to: ReachableViaCarrierDataNetwork"), 1);
}

TEST_F(NetworkManagerTest, WithoutAFrequencyLooksOnlyOnce)
{
    app.Step();
    app.device.reachability = NotReachable;
    app.Run(10);
    EXPECT_EQ(heard, "+");
    // The answer comes from the last look, not from the device, so it stays true after the
    // connection has gone.
    EXPECT_TRUE(network.IsNetworkReachable());
}

struct NetworkInitializationCheckerTest : testing::Test
{
    NetworkInitializationCheckerTest()
    {
        auto& checker = app.Add<NetworkInitializationChecker>();
        // The systems have to be listed before the step that starts the checker. They are members,
        // so they already exist when this constructor body runs.
        checker.networkSystems = {a, b};
        checker.OnSystemsInitialized.Add(&app, [this] { heard += '+'; });
        checker.OnSystemsFailed.Add(&app, [this] { heard += '-'; });
        app.Step();
    }

    TestApp app;
    ScriptedSystem& a = app.Add<ScriptedSystem>();
    ScriptedSystem& b = app.Add<ScriptedSystem>();
    std::string heard;
};

TEST_F(NetworkInitializationCheckerTest, OnePassDisarmsTheTimeOutAndAllPassingIsToldOnce)
{
    a.InitializationPass();
    // Runs past the 30-second time-out. The pass of a has disarmed it, and since b is still open
    // there is nothing to tell yet.
    app.Run(40);
    EXPECT_EQ(heard, "");
    b.InitializationPass();
    // A repeated pass must not tell the listeners a second time.
    b.InitializationPass();
    EXPECT_EQ(heard, "+");
}

TEST_F(NetworkInitializationCheckerTest, AllFailingIsToldOnceAndAPassMayFollow)
{
    a.InitializationFail();
    EXPECT_EQ(heard, "");
    b.InitializationFail();
    EXPECT_EQ(heard, "-");

    // By now both systems have been retried, so the failures below end running attempts. This
    // second round of failures adds no '-', nor does the time-out, but a complete set of passes is
    // still told.
    app.Run(40);
    a.InitializationFail();
    b.InitializationFail();
    a.InitializationPass();
    b.InitializationPass();
    EXPECT_EQ(heard, "-+");
}

TEST_F(NetworkInitializationCheckerTest, FailsOnceWhenNothingHasPassedInTime)
{
    app.Run(29.9f);
    EXPECT_EQ(heard, "");
    app.Run(0.1f);
    EXPECT_EQ(heard, "-");
    // The time-out has already reported the failure, so both systems failing afterwards adds
    // nothing.
    a.InitializationFail();
    b.InitializationFail();
    EXPECT_EQ(heard, "-");
}

struct NetworkCheckerTest : testing::Test
{
    RoutineHandle Check(std::function<void(bool)> callback)
    {
        return runner.StartRoutine(checker.InternetConnectionCheck(std::move(callback)));
    }
    RoutineHandle Check()
    {
        return Check([this](bool connected) { results.push_back(connected); });
    }
    // Completes the newest request. The handler is moved out of the record before it is called,
    // since a callback may send another probe and make the list grow while the handler is running.
    // It also means that a request can't be answered twice.
    void Answer(int status) { std::exchange(app.http.sent.back().done, {})({.status = status}); }

    void SetUp() override { app.Step(); }

    TestApp app;
    Component& runner = app.Add<Component>();
    NetworkChecker checker;
    std::vector<bool> results;
};

TEST_F(NetworkCheckerTest, CallersShareOneProbeThatOnly200Satisfies)
{
    checker.SetUrl("https://example.org/").SetTimeout(2);
    const RoutineHandle first = Check();
    // The second caller only leaves its callback with the running probe, so its routine ends at
    // once. The one request sent below serves both callbacks.
    EXPECT_FALSE(Check().IsRunning());
    app.Run(1);
    EXPECT_TRUE(first.IsRunning());

    ASSERT_EQ(app.http.sent.size(), 1u);
    const Platform::HttpRequest request = app.http.sent[0].request;
    EXPECT_EQ(fmt::format("{} {} {}", request.method, request.url, request.timeoutSeconds),
              "HEAD https://example.org/ 2");
    Answer(200);
    app.Step();
    EXPECT_FALSE(first.IsRunning());

    // Each check needs a fresh request as soon as the previous answer is in, without a step
    // between. Status 204 counts as no connection although it is a success in HTTP.
    for (const int status : {204, 500, 0})
    {
        Check();
        Answer(status);
    }
    EXPECT_THAT(results, ElementsAre(true, true, false, false, false));
}

TEST_F(NetworkCheckerTest, AProbeStartedFromACallbackGetsItsOwnResult)
{
    // The inner check begins while the result of the first probe is being handed out. It must not
    // receive that 0, but wait for a request of its own, which 200 answers.
    Check([this](bool) { Check(); });
    Answer(0);
    EXPECT_TRUE(checker.isChecking());
    Answer(200);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(NetworkCheckerTest, StoppingTheFirstCallerStrandsNobody)
{
    // The first caller's routine is stopped while its request is open. A later caller must still
    // get its answer, and isChecking must return to false.
    Check([](bool) {}).Stop();
    Check();
    app.Step();
    Answer(200);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(checker.isChecking());
}
} // namespace
