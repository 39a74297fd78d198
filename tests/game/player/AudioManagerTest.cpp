/*
 * Tests the sound and vibration switches, which live in the settings, and what the sound switch
 * does to the music and effect sources. AddTestAudio() supplies the manager, and the fake audio
 * records each clip with its volume. Switching the sound fades both sources over a short time,
 * while a start with sound off has to be silent from the first note.
 */
#include "game/player/TestAudio.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

TEST(AudioManager, BothSwitchesBeginOnAndAreKeptBetweenRuns)
{
    TestApp app;
    AudioManager& audio = AddTestAudio();
    app.Step();
    // The keys are spelled out because players' choices are stored under them: with another key, a
    // saved choice would no longer be found.
    EXPECT_EQ(app.settings.GetInt("cq3489n<dsf"), 1);
    EXPECT_EQ(app.settings.GetInt("SDdc48*&eff:"), 1);

    audio.ToggleVibration();
    // The settings outlive the relaunch but the manager does not, so `audio` must not be used from
    // here on.
    app.Relaunch();
    const AudioManager& next = AddTestAudio();
    EXPECT_TRUE(next.IsSoundOn());
    EXPECT_FALSE(next.IsVibrationOn());

    // Only 1 counts as on. The new value shows without a restart, since the switches are read from
    // the settings on each call.
    app.settings.SetInt("cq3489n<dsf", 2);
    app.settings.SetInt("SDdc48*&eff:", 2);
    EXPECT_FALSE(next.IsSoundOn());
    EXPECT_FALSE(next.IsVibrationOn());
}

TEST(AudioManager, TheSoundSwitchFadesBothSourcesOut)
{
    TestApp app;
    AudioManager& audio = AddTestAudio();
    app.Run(1);

    audio.ToggleSound();
    app.Run(0.1f);
    // Halfway through the fade the volume lies between 0 and the full 0.8; after 0.2 seconds in
    // all it is down to 0.
    EXPECT_GT(audio._musicJuke->GetVolume(), 0);
    EXPECT_LT(audio._musicJuke->GetVolume(), 0.8f);
    app.Run(0.1f);
    EXPECT_EQ(audio._sfxJuke->GetVolume(), 0);

    audio.PlaySound("click");
    EXPECT_EQ(app.audio.oneShots.at(0).volume, 0);
}

TEST(AudioManager, WithSoundOffNotANoteIsHeardUntilItIsSwitchedOn)
{
    // Plays music in Awake, before any component has started, so the manager must have applied the
    // stored switch by then.
    struct EagerScene : Component
    {
        void Awake() override { AudioManager::Instance()->PlayMusic("theme"); }
    };

    TestApp app;
    app.settings.SetInt(AudioManager::SOUND_KEY, 0);
    AudioManager& audio = AddTestAudio();
    app.Add<EagerScene>();
    app.Step();
    EXPECT_EQ(app.audio.music.at(0).volume, 0);

    audio.ActiveSound(true);
    app.Run(0.2f);
    EXPECT_FLOAT_EQ(audio._musicJuke->GetVolume(), 0.8f);
    EXPECT_FLOAT_EQ(audio._sfxJuke->GetVolume(), 0.5f);
}

// The second "menu" is ignored, so three requests start two pieces.
TEST(AudioManager, MusicThatPlaysIsNotRestarted)
{
    TestApp app;
    AudioManager& audio = AddTestAudio();
    for (const char* clip : {"menu", "menu", "game"})
        audio.PlayMusic(clip);

    ASSERT_EQ(app.audio.music.size(), 2u);
    EXPECT_EQ(app.audio.music[1].clip, "game");
}
