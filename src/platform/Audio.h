#pragma once

#include <memory>
#include <string>

namespace Platform
{
/// One volume over a long clip and any number of one-shots. Its long clip stops when it is destroyed.
class AudioChannel
{
public:
    virtual ~AudioChannel() = default;

    /// Starts the clip from its beginning, in place of the one that was playing.
    virtual void Play(const std::string& clip, bool loop) = 0;
    virtual void PlayOneShot(const std::string& clip) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetVolume(float volume) = 0;
};

/// Sound output. Clips are named by resource path; a missing one is logged and stays silent.
class Audio
{
public:
    virtual ~Audio() = default;

    virtual std::unique_ptr<AudioChannel> OpenChannel() = 0;
    virtual bool HasClip(const std::string& clip) = 0;
    /// Nothing is heard until this is switched on.
    virtual void SetListening(bool listening) = 0;
    /// Holds all channels, whatever their own state.
    virtual void SetPaused(bool paused) = 0;
};
} // namespace Platform
