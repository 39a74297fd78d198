#pragma once

#include "desktop/services/ClipFiles.h"
#include "platform/Audio.h"

namespace Desktop
{
/// Audio for headless runs. It opens no device, but knows the clips and logs a missing one as the real one does.
class SilentAudio final : public Platform::Audio
{
public:
    explicit SilentAudio(AssetFolder assets) : _clips(std::move(assets)) {}

    std::unique_ptr<Platform::AudioChannel> OpenChannel() override { return std::make_unique<Channel>(_clips); }
    bool HasClip(const std::string& clip) override { return _clips.Has(clip); }
    void SetListening(bool) override {}
    void SetPaused(bool) override {}

private:
    class Channel final : public Platform::AudioChannel
    {
    public:
        explicit Channel(ClipFiles& clips) : _clips(clips) {}

        void Play(const std::string& clip, bool) override { _clips.Find(clip); }
        void PlayOneShot(const std::string& clip) override { _clips.Find(clip); }
        void SetPaused(bool) override {}
        void SetVolume(float) override {}

    private:
        ClipFiles& _clips;
    };

    ClipFiles _clips;
};
} // namespace Desktop
