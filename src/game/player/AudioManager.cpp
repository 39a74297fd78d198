/*
 * Keeps two stored switches, 1 for on and 0 for off, and silences by volume, not by stopping
 * playback. Awake must record the scene's volumes before it zeroes them, since SetupJunkeBoxes
 * fades back to those values. ActiveSound stores its switch first because SetupJunkeBoxes reads it
 * from the settings.
 */
#include "game/player/AudioManager.h"

#include "engine/Application.h"
#include "engine/Tweens.h"
#include "platform/Settings.h"

namespace
{
constexpr float FADE_SECONDS = 0.2f;

int ReadSwitch(std::string_view key)
{
    // A switch that was never stored counts as on.
    return Services().settings.GetInt(key, 1);
}

void SaveSwitch(std::string_view key, int value)
{
    Services().settings.SetInt(key, value);
    Services().settings.Save();
}
} // namespace

bool AudioManager::IsSoundOn() const
{
    return ReadSwitch(SOUND_KEY) == 1;
}

bool AudioManager::IsVibrationOn() const
{
    return ReadSwitch(VIBRATION_KEY) == 1;
}

void AudioManager::ActiveSound(bool active)
{
    SaveSwitch(SOUND_KEY, active ? 1 : 0);
    SetupJunkeBoxes();
}

void AudioManager::ActiveVibration(bool active)
{
    SaveSwitch(VIBRATION_KEY, active ? 1 : 0);
}

void AudioManager::PlayMusic(const AudioClip& music)
{
    // Asking again for the clip already set must not start it over.
    if (_musicJuke->GetClip() == music)
        return;
    _musicJuke->SetClip(music);
    _musicJuke->Play();
}

float AudioManager::PlaySound(const AudioClip& clip)
{
    _musicJuke->PlayOneShot(clip);
    return 0;
}

void AudioManager::Awake()
{
    FirstSingleton::Awake();

    // This cannot wait for Start: a scene may begin its music as it wakes, and not a note of that may be heard.
    _sfxStartVolume = _sfxJuke->GetVolume();
    _musicStartVolume = _musicJuke->GetVolume();
    if (!IsSoundOn())
    {
        _sfxJuke->SetVolume(0);
        _musicJuke->SetVolume(0);
    }
}

void AudioManager::Start()
{
    // Writes each switch back as read, so both keys exist after the first run.
    for (const std::string_view key : {SOUND_KEY, VIBRATION_KEY})
        SaveSwitch(key, ReadSwitch(key));
    SetupJunkeBoxes();
}

void AudioManager::SetupJunkeBoxes()
{
    const bool on = IsSoundOn();
    TweenVolume(*_sfxJuke, on ? _sfxStartVolume : 0, FADE_SECONDS);
    TweenVolume(*_musicJuke, on ? _musicStartVolume : 0, FADE_SECONDS);
}
