/*
 * Gives each source a channel of its own and passes playback and volume on to it, dropping
 * requests to play an empty clip.
 */
#include "engine/AudioSource.h"

#include "engine/Application.h"

#include <algorithm>

AudioSource::AudioSource() : _channel(Services().audio.OpenChannel()) {}

void AudioSource::Play()
{
    if (!_clip.empty())
        _channel->Play(_clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& clip)
{
    if (!clip.empty())
        _channel->PlayOneShot(clip);
}

void AudioSource::SetVolume(float volume)
{
    // GetVolume answers the clamped value: 1.5 is kept as 1.
    _volume = std::clamp(volume, 0.0f, 1.0f);
    _channel->SetVolume(_volume);
}

void AudioListener::OnEnable()
{
    Services().audio.SetListening(true);
}
