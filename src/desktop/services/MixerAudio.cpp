/*
 * Lets several channels share one mixer. A channel's fader is both its level and its identity: the
 * music and each voice keep the fader of the channel that started them, and ApplyLevels combines
 * it with the global switches when one changes. Faders are stored only once the mixer is open, so
 * a stored fader implies a mixer.
 */
#include "desktop/services/MixerAudio.h"

#include <utility>

namespace Desktop
{
class MixerAudio::Channel final : public Platform::AudioChannel
{
public:
    explicit Channel(MixerAudio& audio) : _audio(audio) {}
    ~Channel() override { _audio.StopMusic(_fader); }

    void Play(const std::string& clip, bool loop) override
    {
        _audio.StopMusic(_fader);
        // Comes after the stop, so that a paused old clip is not heard again for a moment.
        SetPaused(false);
        _audio.PlayMusic(_fader, clip, loop);
    }

    void PlayOneShot(const std::string& clip) override { _audio.PlayEffect(_fader, clip); }

    void SetPaused(bool paused) override
    {
        _fader->paused = paused;
        _audio.ApplyLevels();
    }

    void SetVolume(float volume) override
    {
        _fader->volume = volume;
        _audio.ApplyLevels();
    }

private:
    MixerAudio& _audio;
    Fader _fader = std::make_shared<Mixer::Level>(Mixer::Level{.volume = 1});
};

std::unique_ptr<Platform::AudioChannel> MixerAudio::OpenChannel()
{
    return std::make_unique<Channel>(*this);
}

void MixerAudio::SetListening(bool listening)
{
    _listening = listening;
    ApplyLevels();
}

void MixerAudio::SetPaused(bool paused)
{
    _paused = paused;
    ApplyLevels();
}

void MixerAudio::SetInBackground(bool inBackground)
{
    if (std::exchange(_inBackground, inBackground) != inBackground)
        ApplyLevels();
}

void MixerAudio::PlayMusic(const Fader& fader, const std::string& clip, bool loop)
{
    const auto& file = _clips.Find(clip);
    if (!file || !OpenMixer())
        return;
    // Takes the music from its former channel, whose later StopMusic then finds another fader and
    // does nothing.
    _musicFader = fader;
    _mixer->PlayMusic(*file, loop, Heard(fader));
}

void MixerAudio::StopMusic(const Fader& fader)
{
    if (_musicFader != fader)
        return;
    _musicFader.reset();
    _mixer->StopMusic();
}

void MixerAudio::PlayEffect(const Fader& fader, const std::string& clip)
{
    const auto& file = _clips.Find(clip);
    const Mixer::Level level = Heard(fader);
    // These tests come before OpenMixer, so a missing or dropped clip does not open the device.
    if (!file || level.paused || !OpenMixer())
        return;
    const int voice = _mixer->PickVoice();
    _voiceFaders[voice] = fader;
    _mixer->PlayEffect(voice, *file, level.volume);
}

void MixerAudio::ApplyLevels()
{
    if (_musicFader)
        _mixer->SetMusicLevel(Heard(_musicFader));
    for (int voice = 0; voice < Mixer::VoiceCount; ++voice)
    {
        if (_voiceFaders[voice])
            _mixer->SetVoiceLevel(voice, Heard(_voiceFaders[voice]));
    }
}

Mixer::Level MixerAudio::Heard(const Fader& fader) const
{
    // Not listening mutes without pausing, so clips run on and are heard midway once listening
    // returns.
    return {.volume = _listening ? fader->volume : 0, .paused = _paused || _inBackground || fader->paused};
}

bool MixerAudio::OpenMixer()
{
    // One attempt is made; after a failure the result stays false.
    if (!std::exchange(_triedToOpen, true))
        _mixer = Mixer::Open();
    return _mixer != nullptr;
}
} // namespace Desktop
