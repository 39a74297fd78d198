#pragma once

#include <set>

namespace Fennrook
{
/// Holds game time and all sound still, and tells LevelPlay so, for as long as there is a reason to. Pauses nest: when
/// the last one ends, the time scale is what it was before the first.
class GamePause
{
public:
    enum class Reason
    {
        Application,
        Interstitial,
        Rewarded,
    };

    void PauseApplication(Reason reason);
    /// Does nothing for a reason that is not in force.
    void UnpauseApplication(Reason reason);

private:
    std::set<Reason> _reasons;
    float m_prevTimeScale = 1;
};
} // namespace Fennrook
