#pragma once

#include "engine/AudioSource.h"
#include "packages/foundation/Singleton.h"

#include <string_view>

/// Plays a scene's music and effects, and keeps the player's switches for sound and vibration. The effects play on the
/// music's source, so that one switch silences both.
class AudioManager : public FirstSingleton<AudioManager>
{
public:
    static constexpr std::string_view SOUND_KEY = "cq3489n<dsf";
    static constexpr std::string_view VIBRATION_KEY = "SDdc48*&eff:";

    bool IsSoundOn() const;
    bool IsVibrationOn() const;
    /// Stores the switch and fades all sound in or out.
    void ActiveSound(bool active);
    void ActiveVibration(bool active);
    void ToggleSound() { ActiveSound(!IsSoundOn()); }
    void ToggleVibration() { ActiveVibration(!IsVibrationOn()); }

    /// Switches to this music at once, unless it is the one that plays.
    void PlayMusic(const AudioClip& music);
    void PauseMusic(bool paused) { _musicJuke->SetPaused(paused); }
    /// Plays the clip once over whatever else plays. The answer is always 0.
    float PlaySound(const AudioClip& clip);

    /// Hooks for scene controls. A scene has one piece of music, so there is nothing to change to.
    void ChangeMusic() {}
    void ChangeMusicInmediatly() {}

    // Set by the scene.
    Ref<AudioSource> _musicJuke;
    Ref<AudioSource> _sfxJuke;

private:
    void Awake() override;
    void Start() override;
    void SetupJunkeBoxes();

    float _musicStartVolume = 1;
    float _sfxStartVolume = 1;
};
