#pragma once

#include "game/player/AudioManager.h"

namespace Lettergrid
{
/// Plays `clip` once, if there is an audio manager.
inline void PlaySound(const AudioClip& clip)
{
    if (const auto audio = AudioManager::Instance())
        audio->PlaySound(clip);
}
} // namespace Lettergrid
