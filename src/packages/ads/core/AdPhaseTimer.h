#pragma once

#include "engine/Routine.h"
#include "packages/ads/core/AdsConfiguration.h"

namespace Fennrook
{
class AdsManager;

/// Counts the seconds played over all runs and moves through the ad phases as they grow, until the last one.
class AdPhaseTimer
{
public:
    static constexpr std::string_view PLAYED_TIME_PPKEY = "tSy6F9)@LCBjldNik1+d86%";
    static constexpr int PHASES_ELAPSED_SECONDS = 10;

    explicit AdPhaseTimer(AdsManager& manager) : _manager(manager) {}

    AdPhase CurrentAdPhase() const { return m_currentAdPhase; }

    /// Picks the starting phase from the stored time, announcing nothing, and starts counting.
    void InitPhases();
    void Start();
    void Stop() { _routine.Stop(); }
    /// A minimised window goes on running frames, so the timer has to be told that nobody is playing.
    void SetInBackground(bool inBackground) { _inBackground = inBackground; }

private:
    Routine CountPlayedTime(int saveIntervalSeconds);
    bool IsPhaseOver(bool isLowMemoryDevice) const;
    void AdvancePhase();

    AdsManager& _manager;
    AdPhase m_currentAdPhase = AdPhase::NORMAL_CPM;
    int m_lastStoredTime = 0;
    bool _inBackground = false;
    RoutineHandle _routine;
};
} // namespace Fennrook
