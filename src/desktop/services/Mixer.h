#pragma once

#include <filesystem>
#include <memory>

namespace Desktop
{
/// The sound device through SDL_mixer: one streamed piece of music and a fixed number of voices for effects.
/// SDL_mixer's state is global, so there can be one Mixer at a time.
class Mixer
{
public:
    static constexpr int VoiceCount = 32;

    struct Level
    {
        float volume = 0;
        bool paused = false;
    };

    /// Null, with a line in the log, when there is no sound device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    void PlayMusic(const std::filesystem::path& file, bool loop, Level level);
    void StopMusic();
    void SetMusicLevel(Level level);

    /// An idle voice, or else the one that has played longest.
    int PickVoice() const;
    /// An effect is decoded the first time it plays, and kept.
    void PlayEffect(int voice, const std::filesystem::path& file, float volume);
    void SetVoiceLevel(int voice, Level level);

private:
    struct Clips;

    Mixer();

    std::unique_ptr<Clips> _clips;
};
} // namespace Desktop
