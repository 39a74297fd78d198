/*
 * Opens SDL's audio device, streams one piece of music and plays decoded effects on numbered
 * voices. Open is the sole way to get an instance, so the other methods can count on an open
 * device, and the destructor undoes its steps in reverse. SDL_mixer plays straight from the loaded
 * clips, so they are kept here.
 */
#include "desktop/services/Mixer.h"

#include "desktop/services/Handle.h"
#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace Desktop
{
namespace
{
// The clips' own format. Any conversion is left to SDL, after mixing, where it cannot click at a loop's seam.
constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int AllVoices = -1;

// Zero, negative and NaN volumes give silence and those above 1 are capped; 0.5 becomes 64 of 128.
int ToMixerVolume(float volume)
{
    return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}
} // namespace

struct Mixer::Clips
{
    Handle<Mix_Music, Mix_FreeMusic> music;
    std::map<std::filesystem::path, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
};

std::unique_ptr<Mixer> Mixer::Open()
{
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples, nullptr, 0) == 0)
        return std::unique_ptr<Mixer>(new Mixer);

    Log::Warning("No sound device, playing on in silence: {}", SDL_GetError());
    if (started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() : _clips(std::make_unique<Clips>())
{
    Mix_AllocateChannels(VoiceCount);
}

Mixer::~Mixer()
{
    // The clips must be freed while the device is open; left to the member's own destructor, that
    // would come after Mix_CloseAudio.
    _clips.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::PlayMusic(const std::filesystem::path& file, bool loop, Level level)
{
    StopMusic();
    _clips->music.reset(Mix_LoadMUS(file.c_str()));
    Mix_VolumeMusic(ToMixerVolume(level.volume));
    // Music counts plays, with -1 for endless, whereas the 0 in PlayEffect counts repeats; 1 here
    // and 0 there both mean once.
    if (!_clips->music || Mix_PlayMusic(_clips->music.get(), loop ? -1 : 1) != 0)
        Log::Warning("Cannot play {}: {}", file.string(), Mix_GetError());
    // A new piece starts unpaused, so a pause has to be applied after the start.
    SetMusicLevel(level);
}

void Mixer::StopMusic()
{
    _clips->music.reset();
}

void Mixer::SetMusicLevel(Level level)
{
    Mix_VolumeMusic(ToMixerVolume(level.volume));
    if (level.paused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

int Mixer::PickVoice() const
{
    const int idle = Mix_GroupAvailable(AllVoices);
    return idle >= 0 ? idle : std::max(0, Mix_GroupOldest(AllVoices));
}

void Mixer::PlayEffect(int voice, const std::filesystem::path& file, float volume)
{
    // A failed load stays in the map as an empty handle, so the file is neither tried nor logged
    // again.
    const auto [effect, isNew] = _clips->effects.try_emplace(file);
    if (isNew)
    {
        effect->second.reset(Mix_LoadWAV(file.c_str()));
        if (!effect->second)
            Log::Warning("Cannot play {}: {}", file.string(), Mix_GetError());
    }
    if (!effect->second)
        return;

    Mix_Volume(voice, ToMixerVolume(volume));
    Mix_PlayChannel(voice, effect->second.get(), 0);
}

void Mixer::SetVoiceLevel(int voice, Level level)
{
    Mix_Volume(voice, ToMixerVolume(level.volume));
    if (level.paused)
        Mix_Pause(voice);
    else
        Mix_Resume(voice);
}
} // namespace Desktop
