#pragma once

#include "engine/Component.h"
#include "platform/Audio.h"

#include <string>

/// A sound, by its resource path. An empty one plays nothing.
using AudioClip = std::string;

/// Plays one long clip and any number of one-shots over it, all at one volume.
class AudioSource : public Component
{
public:
    AudioSource();

    const AudioClip& GetClip() const { return _clip; }
    void SetClip(AudioClip clip) { _clip = std::move(clip); }
    /// Starts the clip from its beginning.
    void Play();
    void SetPaused(bool paused) { _channel->SetPaused(paused); }
    void PlayOneShot(const AudioClip& clip);

    float GetVolume() const { return _volume; }
    void SetVolume(float volume);

    bool loop = false;

private:
    std::unique_ptr<Platform::AudioChannel> _channel;
    AudioClip _clip;
    float _volume = 1;
};

/// The player's ears: sound is heard from the moment one is enabled.
class AudioListener : public Component
{
    void OnEnable() override;
};
