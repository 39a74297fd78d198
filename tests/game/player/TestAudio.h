#pragma once

#include "engine/GameObject.h"
#include "game/player/AudioManager.h"

/// An audio manager whose music is at volume 0.8 and whose effects are at 0.5.
inline AudioManager& AddTestAudio()
{
    GameObject& object = SceneRoot().AddChild("Audio");
    auto& audio = object.Add<AudioManager>();
    audio._musicJuke = object.Add<AudioSource>();
    audio._musicJuke->SetVolume(0.8f);
    audio._sfxJuke = object.Add<AudioSource>();
    audio._sfxJuke->SetVolume(0.5f);
    return audio;
}
