/*
 * Keeps a set of reasons to pause: the first to enter stops time and sound, and the last to leave
 * starts them again.
 */
#include "packages/ads/levelplay/GamePause.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/Audio.h"
#include "platform/LevelPlay.h"

namespace Fennrook
{
namespace
{
void Apply(bool paused, float timeScale)
{
    Time::SetScale(timeScale);
    Services().audio.SetPaused(paused);
    Services().levelPlay.SetPauseGame(paused);
}
} // namespace

void GamePause::PauseApplication(Reason reason)
{
    // Only the first reason saves the time scale; a second would save the 0 set here and leave the
    // game frozen afterwards.
    if (_reasons.empty())
    {
        m_prevTimeScale = Time::GetScale();
        Apply(true, 0);
    }
    _reasons.insert(reason);
}

void GamePause::UnpauseApplication(Reason reason)
{
    // The erase count keeps a reason that is not in force from overwriting the current time scale.
    if (_reasons.erase(reason) > 0 && _reasons.empty())
        Apply(false, m_prevTimeScale);
}
} // namespace Fennrook
