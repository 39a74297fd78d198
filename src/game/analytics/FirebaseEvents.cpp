/*
 * Turns each game event into a name and a list of text parameters and hands them to the event
 * manager. The named events go straight to Send, which drops them silently when there is no
 * manager. LogEvent alone also waits for `_connected`, which AwaitConnection sets once the
 * Firebase manager reports that it is initialized.
 */
#include "game/analytics/FirebaseEvents.h"

#include "engine/Log.h"
#include "packages/events/FirebaseManager.h"
#include "rules/Letters.h"

using Fennrook::EventManager;
using Fennrook::FirebaseManager;
using std::to_string;

namespace
{
void Send(const std::string& eventName, const std::vector<EventManager::Parameter>& parameters = {})
{
    if (const auto events = EventManager::Instance())
        events->Send(eventName, parameters);
}

// Shared by end_level and end_daily, which differ only in the event name and in `progress`, the
// first parameter. A change to the other four parameters therefore reaches both events.
void SendEnd(const std::string& eventName, const EventManager::Parameter& progress, const std::string& category,
             const std::string& size, int powerUps, int secretWords)
{
    Send(eventName, {progress,
                     {"category", category},
                     {"size", size},
                     {"powerups_uses", to_string(powerUps)},
                     {"secretwords_found", to_string(secretWords)}});
}

std::string NameOf(FirebaseEvents::SceneView view)
{
    using enum FirebaseEvents::SceneView;
    // Whatever is neither Menu nor Settings is reported as "Game", so a new view needs a branch of
    // its own here.
    return view == Menu ? "Menu" : view == Settings ? "Settings" : "Game";
}
} // namespace

Routine FirebaseEvents::AwaitConnection()
{
    // The instance is looked up anew at each check, so the manager may come into being after this
    // routine has started. Without one the routine keeps waiting and `_connected` stays false.
    co_await Until([] { return FirebaseManager::Instance() && FirebaseManager::Instance()->IsInitialized(); });
    _connected = true;
}

void FirebaseEvents::LogEvent(const std::string& eventName,
                              const std::vector<EventManager::Parameter>& parameters) const
{
    // Events that come too early are discarded, not kept for later.
    if (_connected)
        Send(eventName, parameters);
}

void FirebaseEvents::button_tap(const std::string& button_screen) const
{
    Log::Info("button_tap: {}", button_screen);
    auto pieces = Rules::Split(button_screen, '-');
    // Makes both indexes below valid whatever the text holds. "rate-settings" gives "rate" and
    // "settings"; "rate" alone gives an empty screen name, and pieces after the second are
    // dropped.
    pieces.resize(2);
    Send("button_tap", {{"button_name", std::string(pieces[0])}, {"screen_name", std::string(pieces[1])}});
}

void FirebaseEvents::ScreenView(SceneView sceneView, const std::string& screenClass) const
{
    Send("screen_view", {{"screen_name", NameOf(sceneView)}, {"screen_class", screenClass}});
}

void FirebaseEvents::daily_login(int day_number) const
{
    Send("daily_login", {{"day_number", to_string(day_number)}});
}

void FirebaseEvents::popup_rate_view() const
{
    Send("popup_rate_view");
}

void FirebaseEvents::manual_rate(const std::string& source) const
{
    Send("manual_rate", {{"rate_source", source}});
}

void FirebaseEvents::popup_coins_shown(const std::string& source) const
{
    Send("popup_coins_shown", {{"coins_source", source}});
}

void FirebaseEvents::popup_coins_watched(const std::string& source) const
{
    Send("popup_coins_watched", {{"coins_watched_source", source}});
}

void FirebaseEvents::start_level(int level, const std::string& category, const std::string& words,
                                 const std::string& size) const
{
    Send("start_level", {{"level", to_string(level)}, {"category", category}, {"words", words}, {"size", size}});
}

void FirebaseEvents::end_level(int level, const std::string& category, const std::string& size, int powerUps,
                               int secretWords) const
{
    // The level number is the progress here, where end_daily sends its daily progression under
    // another parameter name.
    SendEnd("end_level", {"level", to_string(level)}, category, size, powerUps, secretWords);
}

void FirebaseEvents::start_daily(int dailyProgresion, const std::string& category, const std::string& size) const
{
    Send("start_daily", {{"daily_progression", to_string(dailyProgresion)}, {"category", category}, {"size", size}});
}

void FirebaseEvents::end_daily(int dailyProgresion, const std::string& category, const std::string& size, int powerUps,
                               int secretWords) const
{
    SendEnd("end_daily", {"daily_progression", to_string(dailyProgresion)}, category, size, powerUps, secretWords);
}

void FirebaseEvents::all_secretwords(int secretWords) const
{
    Send("all_secretwords", {{"secretwords_found", to_string(secretWords)}});
}

void FirebaseEvents::powerup_use(const std::string& powerUp) const
{
    Send("powerup_use", {{"powerup_type", powerUp}});
}

void FirebaseEvents::complete_daily() const
{
    Send("complete_daily");
}

void FirebaseEvents::globalpoints_tier(int tier) const
{
    // The tier is part of the event's name and there are no parameters: tier 3 is sent as
    // "globalpoints_tier_3", so each tier counts as a separate event.
    Send("globalpoints_tier_" + to_string(tier));
}
