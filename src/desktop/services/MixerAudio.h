#pragma once

#include "desktop/services/ClipFiles.h"
#include "desktop/services/Mixer.h"
#include "platform/Audio.h"

#include <array>

namespace Desktop
{
/// Audio on the sound device, which is opened when the first clip plays; without one all is silent. It must outlive
/// its channels.
///
/// One long clip plays at a time: that of the channel which started one last. One-shots follow their channel's volume
/// and ring out after it is gone; one that is started during a pause is dropped.
class MixerAudio final : public Platform::Audio
{
public:
    explicit MixerAudio(AssetFolder assets) : _clips(std::move(assets)) {}

    std::unique_ptr<Platform::AudioChannel> OpenChannel() override;
    bool HasClip(const std::string& clip) override { return _clips.Has(clip); }
    void SetListening(bool listening) override;
    void SetPaused(bool paused) override;
    /// Holds all sound while the game is out of sight, apart from any pause of the game's own.
    void SetInBackground(bool inBackground);

private:
    class Channel;
    /// A channel's own level, shared with the sounds that it has started.
    using Fader = std::shared_ptr<Mixer::Level>;

    void PlayMusic(const Fader& fader, const std::string& clip, bool loop);
    void StopMusic(const Fader& fader);
    void PlayEffect(const Fader& fader, const std::string& clip);
    void ApplyLevels();
    Mixer::Level Heard(const Fader& fader) const;
    bool OpenMixer();

    ClipFiles _clips;
    std::unique_ptr<Mixer> _mixer;
    Fader _musicFader;
    std::array<Fader, Mixer::VoiceCount> _voiceFaders;
    bool _triedToOpen = false;
    bool _listening = false;
    bool _paused = false;
    bool _inBackground = false;
};
} // namespace Desktop
