/*
 * Derives the ad phase from the stored played time, then keeps both up to date. InitPhases
 * restores the time and skips the phases already over; the routine then adds one interval per
 * wait, saves, and raises OnAdPhaseChanged at each step.
 */
#include "packages/ads/core/AdPhaseTimer.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "packages/ads/core/AdsManager.h"
#include "platform/Settings.h"
#include "rules/SaturatedSum.h"

#include <algorithm>

namespace Fennrook
{
void AdPhaseTimer::InitPhases()
{
    m_lastStoredTime = std::max(Services().settings.GetInt(PLAYED_TIME_PPKEY), 0);
    const bool isLowMemoryDevice = _manager.AdsConfig().IsLowMemoryDevice();
    m_currentAdPhase = AdPhase::NO_ADS;
    // With lengths 60, 120 and 300 the phases end at 60, 180 and 480, so a stored 200 starts in
    // MEDIUM_CPM. NORMAL_CPM must stop the loop: its end is 0, which would count as over and push
    // the value past the enum.
    while (m_currentAdPhase != AdPhase::NORMAL_CPM && IsPhaseOver(isLowMemoryDevice))
        AdvancePhase();
    Start();
}

void AdPhaseTimer::Start()
{
    // A second routine beside the first would count the time twice.
    Stop();
    _routine = _manager.StartRoutine(CountPlayedTime(PHASES_ELAPSED_SECONDS));
}

Routine AdPhaseTimer::CountPlayedTime(int saveIntervalSeconds)
{
    const bool isLowMemoryDevice = _manager.AdsConfig().IsLowMemoryDevice();
    while (m_currentAdPhase != AdPhase::NORMAL_CPM)
    {
        // However long the wait really took, it counts once: time in the background is not play.
        co_await RealSeconds(static_cast<float>(saveIntervalSeconds));
        while (_inBackground)
            co_await NextFrame();
        m_lastStoredTime = Rules::SaturatedSum(m_lastStoredTime, saveIntervalSeconds);
        Services().settings.SetInt(PLAYED_TIME_PPKEY, m_lastStoredTime);
        Services().settings.Save();

        // Moves one phase per interval at most, so each phase entered is announced, even one of
        // length 0.
        if (IsPhaseOver(isLowMemoryDevice))
        {
            AdvancePhase();
            _manager.Log(fmt::format("{0} phase started", ToString(m_currentAdPhase)));
            _manager.OnAdPhaseChanged.Raise(m_currentAdPhase);
        }
    }
}

bool AdPhaseTimer::IsPhaseOver(bool isLowMemoryDevice) const
{
    return m_lastStoredTime >= _manager.AdsConfig().GetPhaseTime(m_currentAdPhase, isLowMemoryDevice);
}

void AdPhaseTimer::AdvancePhase()
{
    m_currentAdPhase = static_cast<AdPhase>(static_cast<int>(m_currentAdPhase) + 1);
}
} // namespace Fennrook
