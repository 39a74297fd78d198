#pragma once

#include "packages/events/EventManager.h"

/// The game's analytics events, one operation each and named after it. Reports downstream rely on the names of the
/// events and their parameters, all of which are sent as text.
class FirebaseEvents : public FirstSingleton<FirebaseEvents>
{
public:
    enum class SceneView
    {
        Menu = 0,
        Settings = 1,
        Game = 3,
    };

    /// `button_screen` is the button's name and the screen's, joined by a hyphen: "rate-settings".
    void button_tap(const std::string& button_screen) const;
    void ScreenView(SceneView sceneView, const std::string& screenClass) const;

    void daily_login(int day_number) const;
    void popup_rate_view() const;
    void manual_rate(const std::string& source) const;
    void popup_coins_shown(const std::string& source) const;
    void popup_coins_watched(const std::string& source) const;

    /// `words` has a line feed after each word, and `size` is the grid's width, "*" and its height.
    void start_level(int level, const std::string& category, const std::string& words, const std::string& size) const;
    void end_level(int level, const std::string& category, const std::string& size, int powerUps,
                   int secretWords) const;
    void start_daily(int dailyProgresion, const std::string& category, const std::string& size) const;
    void end_daily(int dailyProgresion, const std::string& category, const std::string& size, int powerUps,
                   int secretWords) const;
    void all_secretwords(int secretWords) const;
    void powerup_use(const std::string& powerUp) const;
    void complete_daily() const;
    void globalpoints_tier(int tier) const;

    /// Any other event. Unlike those above, it is dropped until the analytics service has started.
    void LogEvent(const std::string& eventName, const std::vector<Fennrook::EventManager::Parameter>& parameters) const;

private:
    void Start() override { StartRoutine(AwaitConnection()); }
    Routine AwaitConnection();

    bool _connected = false;
};
