#pragma once

#include "packages/popups/remote/PopupConfigData.h"

namespace Fennrook
{
/// How much the player has played over all runs: sessions, time with focus and finished games. They reach the
/// settings store only when saved.
class PlayCounters
{
public:
    static constexpr std::string_view PP_sessionCount = "F9u8w09oQntzBITU";
    static constexpr std::string_view PP_sessionTotalSeconds = "ftqjkn7Q5Xy9W4dy";
    static constexpr std::string_view PP_gamesPlayedCount = "yJtjCbD7d1VkOyZ9";

    /// Reads the stored counts and starts the clock.
    void Load();
    /// Stops the clock and stores the counts.
    void Save();
    /// Does nothing while the clock runs.
    void StartClock();

    void AddSession();
    void AddGames(int count);

    int sessionCount() const { return _sessionCount; }
    double sessionTotalSeconds() const;
    float sessionTotalMinutes() const { return static_cast<float>(sessionTotalSeconds() / 60); }
    int gamesPlayedCount() const { return _gamesPlayedCount; }

    bool Satisfy(const Conditions& conditions) const;

private:
    int _sessionCount = 0;
    int _gamesPlayedCount = 0;
    /// Without the span that is open now.
    double _sessionTotalTime = 0;
    std::optional<double> _sessionLastStartTime;
};
} // namespace Fennrook
