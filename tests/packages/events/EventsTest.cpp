/*
 * Follows events from EventManager to two recording backends, attribution and analytics.
 * Attribution receives an event at once, while FirebaseManager queues analytics events until its
 * dependency check has ended. The tests move time in steps and change the fakes' answers between
 * attempts, so that they can see which events are queued, sent or dropped at each stage.
 * SingularManager is tested without the fixture, as it needs its own readiness setting before it
 * starts.
 */
#include "engine/Runtime.h"
#include "packages/events/ButtonTapEvent.h"
#include "packages/events/FirebaseManager.h"
#include "packages/events/HealthEventSenders.h"
#include "packages/events/SingularManager.h"
#include "support/TestApp.h"
#include "ui/Button.h"

#include <gmock/gmock.h>

namespace
{
using namespace Fennrook;
using enum InitializationStatus;
using Fake::SentEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// The app is declared first because the references below are initialized from it, in order of
// declaration.
struct EventsTest : testing::Test
{
    TestApp app;
    EventManager& events = app.Add<EventManager>();
    FirebaseManager& firebase = app.Add<FirebaseManager>();
};

TEST_F(EventsTest, HoldsEventsBackFromAnalyticsUntilTheCheckEnds)
{
    app.Step();
    events.Send("first", {{"text", "a"}, {"real", 0.5}, {"whole", std::int64_t{7}}});
    events.Send("second");
    const std::vector<SentEvent> sent{{"first", {{"text", "a"}, {"real", 0.5}, {"whole", 7}}}, {"second", {}}};
    EXPECT_EQ(app.attribution.events, sent);
    EXPECT_THAT(app.analytics.events, IsEmpty());

    // The second step ends the check and releases the queue in its original order, with the
    // parameter types intact.
    app.Step();
    EXPECT_EQ(app.analytics.events, sent);
    using enum Platform::Analytics::ConsentType;
    EXPECT_THAT(app.analytics.consents, ElementsAre(std::pair(AnalyticsStorage, true), std::pair(AdStorage, true),
                                                    std::pair(AdUserData, true), std::pair(AdPersonalization, true)));
    // Events flow before initialization is complete: the queue is already empty here, but PASS
    // takes one more step.
    EXPECT_EQ(firebase.initializationStatus(), PENDING);
    app.Step();
    EXPECT_EQ(firebase.initializationStatus(), PASS);
}

TEST_F(EventsTest, AFailedCheckStillSendsAndItsRetryHoldsBackAgain)
{
    // The check answers with a failure until the status is replaced below. A failure also ends the
    // holding back, so the event logged before the start and the one between attempts both go out,
    // which makes the 2 counted during the retry.
    app.analytics.status = {false, "UnavailableDisabled"};
    firebase.LogEvent("before the start");
    app.Step(2);
    firebase.LogEvent("between attempts", "name", "value");
    EXPECT_EQ(firebase.initializationStatus(), FAIL);
    EXPECT_EQ(app.Logged("Could not resolve all Firebase dependencies: UnavailableDisabled"), 1);
    EXPECT_THAT(app.analytics.consents, IsEmpty());

    // The default status is a success, so the retry can pass.
    app.analytics.status.emplace();
    ASSERT_TRUE(app.RunUntil([&] { return firebase.initializationStatus() == PENDING; }));
    firebase.LogEvent("during the retry");
    // Still 2, because the running retry queues the third event. It goes out once the new check
    // has ended, two steps later.
    EXPECT_EQ(app.analytics.events.size(), 2u);
    app.Step(2);
    EXPECT_EQ(app.analytics.events.size(), 3u);
    EXPECT_TRUE(firebase.IsInitialized());
}

TEST_F(EventsTest, AnUnsuccessfulFetchFailsAndSaysWhy)
{
    using enum Platform::RemoteConfig::FetchStatus;
    // The reason text belongs to a Failure only. With Pending it must stay out of the log, which
    // the count of 0 for "unused" checks.
    app.remoteConfig.info = {Pending, "unused"};
    app.Run(1);
    app.remoteConfig.info = {Failure, "Throttled"};
    // The first attempt fails within the first second and is retried 2 seconds later, so this run
    // covers the second failure. The next delay is 4 seconds, so there is no third.
    app.Run(2);

    EXPECT_EQ(app.Logged("[FirebaseManager.Initialize]: FAIL"), 2);
    EXPECT_EQ(app.Logged("RemoteConfig status: Pending"), 1);
    EXPECT_EQ(app.Logged("unused"), 0);
    EXPECT_EQ(app.Logged("RemoteConfig status: Failure\nFailure Reason:Throttled"), 1);
}

TEST_F(EventsTest, EachBackendHasItsOwnSwitch)
{
    auto& sender = app.Add<NetworkDisconnectionEventSender>();
    app.Run(1);
    // Event "a" goes out with attribution off and so reaches analytics alone; "b" goes out with
    // analytics off and reaches attribution alone.
    events.sendSingular = false;
    events.Send("a", "name", "value");
    events.sendSingular = true;
    events.sendFirebase = false;
    events.Send("b");
    // EventManager's switches don't govern this sender. Its event reaches analytics although
    // sendFirebase is off, and stays out of attribution although sendSingular is on.
    sender.OnConnectionLost();

    events.sendFirebase = true;
    // With the manager destroyed and its switch on again, Send has to do without it: "c" still
    // reaches attribution. The step lets the destruction take effect first.
    firebase.Object().Destroy();
    app.Step();
    events.Send("c");

    EXPECT_THAT(app.analytics.events,
                ElementsAre(SentEvent{"a", {{"name", "value"}}}, SentEvent{"no_internet_connection", {}}));
    EXPECT_THAT(app.attribution.events, ElementsAre(SentEvent{"b", {}}, SentEvent{"c", {}}));
}

TEST_F(EventsTest, AButtonSendsTheParametersItStartedWith)
{
    auto& button = app.Add<Button>();
    auto& tap = button.Object().Add<ButtonTapEvent>();
    tap.parameters[0].paramValue = "play";
    // This component is not put on the button's object. It has to start without one and add no
    // event of its own.
    app.Add<ButtonTapEvent>();
    app.Step();

    // The parameters were taken over at the start, so clearing the list now doesn't change what
    // the tap sends. The second parameter keeps its default empty value and is still sent.
    tap.parameters.clear();
    button.onClick.Raise();
    EXPECT_THAT(app.attribution.events,
                ElementsAre(SentEvent{"button_tap", {{"button_name", "play"}, {"button_screen_name", ""}}}));
}

TEST_F(EventsTest, LowMemoryIsSentOnceInGigabytesRoundedToEven)
{
    // Megabytes are divided by 1024: 3584 gives 3.5 and becomes 4, 2560 gives 2.5 and becomes 2,
    // and 2700 gives about 2.64 and becomes 3. The two halves show that ties go to the even
    // number.
    for (const auto& [megabytes, gigabytes] : {std::pair{3584, "4"}, {2560, "2"}, {2700, "3"}})
    {
        app.device.memoryMegabytes = megabytes;
        app.Add<OnLowMemoryEventSender>();
        app.Step();
        app.GetRuntime().ReportLowMemory();
        // Emptying the record leaves each pass with its own event only. Senders from earlier
        // passes still exist, so a second event here would mean that one of them had sent again.
        EXPECT_THAT(
            std::exchange(app.attribution.events, {}),
            ElementsAre(SentEvent{"low_memory", {{"memory", gigabytes}, {"model", "Test phone"}, {"action", "none"}}}));
    }
}

TEST(SingularManager, FailsAtTheLimitEvenIfReadyByThenAndPassesOnTheRetry)
{
    TestApp app;
    app.attribution.becomesReady = false;
    auto& singular = app.Add<SingularManager>();
    app.Run(9.5f);
    EXPECT_EQ(singular.initializationStatus(), PENDING);
    EXPECT_EQ(app.attribution.properties["version"], "1.2.3");

    // Readiness arrives after 9.5 seconds, before the limit, but the attempt still fails when the
    // limit comes. Only the retry 2 seconds later passes, which explains the two starts.
    app.attribution.becomesReady = true;
    app.Run(1);
    EXPECT_EQ(singular.initializationStatus(), FAIL);
    app.Run(2);
    EXPECT_EQ(singular.initializationStatus(), PASS);
    EXPECT_EQ(app.attribution.starts, 2);
}
} // namespace
