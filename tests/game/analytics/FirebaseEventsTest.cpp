/*
 * Pins down the event names, parameter names and values that FirebaseEvents sends. The fixture
 * runs it in a TestApp that collects sent events in a list, and Sent() empties that list into one
 * line of text, so each check sees only its own events. One test goes through a table of calls
 * with no FirebaseManager present, where events pass at once. The other adds that manager and
 * shows that events are dropped for a while and then go through.
 */
#include "game/analytics/FirebaseEvents.h"

#include "packages/events/FirebaseManager.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace
{
// `app` is declared before `events` because the latter is created by it. The constructor body then
// adds the EventManager, and its step starts both.
struct FirebaseEventsTest : testing::Test
{
    FirebaseEventsTest()
    {
        app.Add<Fennrook::EventManager>();
        app.Step();
    }

    /// What was sent since the last call, as "event name=value name=value".
    std::string Sent()
    {
        std::string text;
        // The exchange leaves the list empty for the next call while the loop runs over the old
        // contents.
        for (const auto& [event, parameters] : std::exchange(app.attribution.events, {}))
        {
            text += event;
            for (const auto& [name, value] : parameters)
                text += " " + name + "=" + std::get<std::string>(value);
        }
        return text;
    }

    TestApp app;
    FirebaseEvents& events = app.Add<FirebaseEvents>();
};

TEST_F(FirebaseEventsTest, SendsTheSchemaThatTheReportsRelyOn)
{
    // The name of a button is split at its dashes: the first part is the button, the second the
    // screen, and the third is ignored. For "a-b-c" that gives a and b; a missing or empty second
    // part still sends screen_name, with no value. The points tier goes into the event name itself
    // and has no parameter.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { events.button_tap("a-b-c"); }, "button_tap button_name=a screen_name=b"},
        {[&] { events.button_tap("a--b"); }, "button_tap button_name=a screen_name="},
        {[&] { events.button_tap("a"); }, "button_tap button_name=a screen_name="},
        {[&] { events.ScreenView(FirebaseEvents::SceneView::Settings, "Main"); },
         "screen_view screen_name=Settings screen_class=Main"},
        {[&] { events.daily_login(3); }, "daily_login day_number=3"},
        {[&] { events.popup_rate_view(); }, "popup_rate_view"},
        {[&] { events.manual_rate("home"); }, "manual_rate rate_source=home"},
        {[&] { events.popup_coins_shown("games"); }, "popup_coins_shown coins_source=games"},
        {[&] { events.popup_coins_watched("games"); }, "popup_coins_watched coins_watched_source=games"},
        {[&] { events.start_level(4, "PETS", "CAT\n", "8*10"); },
         "start_level level=4 category=PETS words=CAT\n size=8*10"},
        {[&] { events.end_level(4, "PETS", "8*10", 1, 2); },
         "end_level level=4 category=PETS size=8*10 powerups_uses=1 secretwords_found=2"},
        {[&] { events.start_daily(3, "PETS", "7*7"); }, "start_daily daily_progression=3 category=PETS size=7*7"},
        {[&] { events.end_daily(3, "PETS", "7*7", 1, 2); },
         "end_daily daily_progression=3 category=PETS size=7*7 powerups_uses=1 secretwords_found=2"},
        {[&] { events.all_secretwords(5); }, "all_secretwords secretwords_found=5"},
        {[&] { events.powerup_use("clue"); }, "powerup_use powerup_type=clue"},
        {[&] { events.complete_daily(); }, "complete_daily"},
        {[&] { events.globalpoints_tier(1000); }, "globalpoints_tier_1000"},
    };
    for (const auto& [send, expected] : cases)
    {
        send();
        EXPECT_EQ(Sent(), expected);
    }
}

TEST_F(FirebaseEventsTest, DropsOtherEventsUntilAnalyticsHasPassed)
{
    app.Add<Fennrook::FirebaseManager>();
    app.Step(2);
    // Sent too soon after the manager was added. Were it queued instead of dropped, it would stand
    // before "late" in the result.
    events.LogEvent("early", {});
    app.Run(1);
    events.LogEvent("late", {{"name", "value"}});
    EXPECT_EQ(Sent(), "late name=value");
}
} // namespace
