#pragma once

#include "engine/AudioSource.h"
#include "engine/Tween.h"
#include "game/player/GameMode.h"
#include "packages/foundation/Singleton.h"
#include "rules/Ranks.h"
#include "ui/Sprite.h"

#include <vector>

class Animator;
class BackgroundPan;
class Image;
class Label;

namespace Fennrook
{
class SetText;
}

/// The main menu: shows the player's standing, animates in, offers what is due, and leads out into a game.
class MenuManager : public FirstSingleton<MenuManager>
{
public:
    /// Of these two starts of play, only the first in a visit counts.
    void PressPlay() { StartPlay(GameMode::Normal); }
    void PlayDaily() { StartPlay(GameMode::Daily); }

    void PressPlayDaily();
    void PressSettings();
    void PressStickers();
    void PressRate();
    /// `button_screen` is the button's name and the screen's, joined by a hyphen.
    void FirebaseButtonTapEvent(const std::string& button_screen);

    // Set by the scene.
    AudioClip _MenuMusic;
    Ref<GameObject> _DailyProgressNotification;
    Ref<GameObject> dailyAvailable;
    Ref<GameObject> dailyCompleted;

    Ref<Label> _score;
    Ref<Fennrook::SetText> _scoreRank;
    Ref<Image> _rank;
    std::vector<int> _scoreSteps{Rules::RANK_THRESHOLDS.begin(), Rules::RANK_THRESHOLDS.end()};
    /// One more than there are steps.
    std::vector<Sprite> _ranks;

    Ref<Animator> tittleAnimator;
    float tittleDelay = 1;
    /// Divides the durations of the intro and the outro; above zero.
    float transition_speed = 1;
    Ref<GameObject> tf_TitleArea;
    Ref<GameObject> tf_scoreArea;
    Ref<GameObject> tf_PlayDailyButtonArea;
    Ref<GameObject> tf_PlayButtonArea;
    Ref<GameObject> tf_HorizontalLayoutArea;
    /// These three slide, so they belong at the screen's top and bottom edges.
    Ref<GameObject> tf_TopButtonArea;
    Ref<GameObject> tf_MoreGames;
    Ref<GameObject> tf_Rate;
    Ref<BackgroundPan> tf_Background;

private:
    /// An area that slides past the screen's edge, and its two heights.
    struct Slide
    {
        Ref<GameObject> area;
        float shown;
        float hidden;
    };

    void Awake() override;
    void Start() override;
    void Update() override;

    void RefreshUI();
    void OnIntroEnded();
    static void DailyLogin();
    static void RateReminder();
    static void ShowCoinShower();
    void StartPlay(GameMode mode);

    void FadeIn(std::function<void()> OnFadeInComplete);
    void FadeOut(std::function<void()> OnFadeOutnComplete, GameMode mode);
    void BackgroundAutoSlide();
    Tween PanTo(float shift, float seconds) const;

    std::vector<Slide> _slides;
    Tween _pan;
    bool _playPressed = false;
};
