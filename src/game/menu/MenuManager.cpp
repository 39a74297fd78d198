/*
 * Runs the menu from its intro to the loading of the game scene. Start fills in the scores and
 * plays FadeIn, whose end lets the waiting popups open. StartPlay latches _playPressed, stores the
 * mode and plays FadeOut, which loads the scene when it is done. The two fades share _slides,
 * recorded by the first and played backwards by the second, and _pan always holds the current
 * drift of the background, so that the outro can stop it.
 */
#include "game/menu/MenuManager.h"

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/menu/BackgroundPan.h"
#include "game/player/AudioManager.h"
#include "game/player/DataAcces.h"
#include "game/popups/PopUpManager_Lettergrid.h"
#include "game/popups/RateNativo.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/localization/SetText.h"
#include "ui/Animator.h"
#include "ui/Image.h"
#include "ui/Label.h"

namespace
{
constexpr float SLIDE_DISTANCE = 500;

PopUpManager_Lettergrid& Popups()
{
    return *PopUpManager_Lettergrid::Instance();
}
} // namespace

void MenuManager::Awake()
{
    FirstSingleton::Awake();
    // A second menu switches itself off and goes, which leaves the first one as the instance.
    if (!IsTheInstance())
    {
        SetEnabled(false);
        Object().Destroy();
    }
}

void MenuManager::Start()
{
    AudioManager::Instance()->PlayMusic(_MenuMusic);
    if (!DataAcces::IstDailyAvailable())
    {
        dailyAvailable->SetActive(false);
        dailyCompleted->SetActive(true);
    }
    // Ads and analytics are optional here: without an instance the step is skipped.
    if (const auto ads = Fennrook::AdsManager::Instance())
        ads->DestroyBanner();
    if (const auto events = FirebaseEvents::Instance())
        events->ScreenView(FirebaseEvents::SceneView::Menu, "MainActivity");

    BackgroundAutoSlide();
    RefreshUI();
    FadeIn([this] { OnIntroEnded(); });
}

void MenuManager::Update()
{
    if (Input::KeyDown(Key::L))
        ShowCoinShower();
    // Despite its name, this is true when the queue is empty.
    if (Input::KeyDown(Key::Escape) && Popups().IsThereQueuedPopUps())
        Popups().ShowExitPopup();
}

void MenuManager::RefreshUI()
{
    const int score = DataAcces::GetCurrentScore();
    // The rank is an index as well as part of a text code: rank 3 takes the sprite _ranks[3] and
    // the text "rank3". at() throws if the list has no sprite for it.
    const int rank = Rules::RankOf(score, _scoreSteps);
    _score->SetText(std::to_string(score));
    _rank->SetSprite(_ranks.at(static_cast<std::size_t>(rank)));
    _scoreRank->SetTextCode("rank" + std::to_string(rank));
    // The notification shows only while no day of the current strip is completed.
    _DailyProgressNotification->SetActive(DataAcces::GetCurrentDailyProgress() == 0);
}

void MenuManager::OnIntroEnded()
{
    // A quick player is already leaving. The popups would vanish unread, so they wait for the next visit.
    if (!_playPressed)
    {
        DailyLogin();
        RateReminder();
    }
    // Set even when the popups were held back.
    DataAcces::SetMenuShown(true);
}

void MenuManager::DailyLogin()
{
    // With 3 rewards claimed and 4 login days counted the popup opens; at 4 and 4 it does not.
    if (DataAcces::GetLastLoginRewardClaimed() < DataAcces::GetLoginDaysCount())
        Popups().ShowDailyLoginReward();
}

void MenuManager::RateReminder()
{
    if (DataAcces::IsRateSession())
        Popups().ShowPopUpRateReminder();
}

void MenuManager::ShowCoinShower()
{
    std::vector<PopUpManager_Lettergrid::GeneralReward> rewards;
    for (int i = 0; i < 5; ++i)
        rewards.push_back({ConsumableType::coin, 10 * Random().Range(1, 5)});
    Popups().ShowPopupsGeneralReward(rewards);
}

void MenuManager::StartPlay(GameMode mode)
{
    // Only the first press counts. A second one during the outro would start another fade and
    // change the stored mode.
    if (std::exchange(_playPressed, true))
        return;
    DataAcces::SetCurrentGameMode(mode);
    // The scene is loaded from the completion of the fade, so the menu stays until the outro has
    // played.
    FadeOut([] { SceneManager::Load(DataAcces::GAME_SCENE); }, mode);
}

void MenuManager::PressPlayDaily()
{
    Popups().ShowDailyGameModePopUp();
}

void MenuManager::PressSettings()
{
    Popups().ShowSettingsPopup();
}

void MenuManager::PressStickers()
{
    Popups().ShowCollectionsPopUp();
}

void MenuManager::PressRate()
{
    RateNativo::Instance()->RateFrom("home");
}

void MenuManager::FirebaseButtonTapEvent(const std::string& button_screen)
{
    FirebaseEvents::Instance()->button_tap(button_screen);
}

void MenuManager::FadeIn(std::function<void()> OnFadeInComplete)
{
    // A transition_speed of 2 halves the tween times below, but not tittleDelay or the fixed
    // delays. It is a divisor and must not be 0.
    const float t = 1 / transition_speed;
    // The bare From() turns the tween round, so the area grows from nothing to the scale it has
    // now.
    const auto grow = [t](GameObject& area) { return TweenScale(area, 0, 0.2f * t).From(); };
    const auto slide = [](GameObject& area, float offset) {
        return Slide{area, area.GetPosition().y, area.GetPosition().y + offset};
    };
    // Taken before any area is moved, while the positions are still those of the scene. An area at
    // y 800 with an offset of 500 is recorded as shown at 800 and hidden at 1300.
    _slides = {slide(*tf_TopButtonArea, SLIDE_DISTANCE), slide(*tf_MoreGames, -SLIDE_DISTANCE),
               slide(*tf_Rate, -SLIDE_DISTANCE)};

    tittleAnimator->SetTrigger("Open");

    Sequence edges(*this);
    for (const auto& [area, shown, hidden] : _slides)
        edges.Join(TweenMoveY(*area, shown, 0.4f * t).From(hidden).SetEase(Ease::OutBack));

    // Append waits for the step before it, while Join runs alongside: the horizontal layout grows
    // with the play button, 0.1 seconds behind it. The edges slide in last, as one step.
    Sequence(*this)
        .AppendInterval(tittleDelay)
        .Append(grow(*tf_scoreArea))
        .Append(grow(*tf_PlayDailyButtonArea))
        .Append(grow(*tf_PlayButtonArea))
        .Join(grow(*tf_HorizontalLayoutArea).SetDelay(0.1f))
        .Append(edges)
        .SetDelay(0.5f)
        .OnComplete(this, std::move(OnFadeInComplete));
}

void MenuManager::FadeOut(std::function<void()> OnFadeOutnComplete, GameMode mode)
{
    const float t = 1 / transition_speed;
    const auto shrink = [t](GameObject& area, float beats) {
        return TweenScale(area, 0, beats * t).SetEase(Ease::InBack);
    };

    Sequence outro(*this);
    // The button of the chosen mode goes first. In normal mode the three shrink in turn, for 0.8
    // beats in all; otherwise they shrink together and take 0.3.
    if (mode == GameMode::Normal)
    {
        outro.Append(shrink(*tf_PlayButtonArea, 0.3f))
            .Append(shrink(*tf_HorizontalLayoutArea, 0.2f))
            .Append(shrink(*tf_PlayDailyButtonArea, 0.3f));
    }
    else
    {
        outro.Append(shrink(*tf_PlayDailyButtonArea, 0.3f))
            .Join(shrink(*tf_HorizontalLayoutArea, 0.2f))
            .Join(shrink(*tf_PlayButtonArea, 0.25f));
    }

    // The drift ends only at this step, after the buttons have gone. Left running, it would pull
    // the background against the pan back to the centre.
    outro.AppendCallback(this, [this] { _pan.Kill(); })
        .Append(TweenScale(*tf_scoreArea, 0, 0.3f * t))
        .Join(TweenScale(*tf_TitleArea, 0, 0.3f * t))
        .Join(PanTo(0, 0.3f * t));
    // Sends each area back to the hidden place that FadeIn recorded.
    for (const Slide& slide : _slides)
        outro.Join(TweenMoveY(*slide.area, slide.hidden, 0.2f * t).SetEase(Ease::InBack));
    outro.OnComplete(this, std::move(OnFadeOutnComplete));
}

void MenuManager::BackgroundAutoSlide()
{
    // The first leg covers half the range, from 0 to -1 in 20 seconds, and the later ones all of
    // it in 40, so the average speed stays the same. Each tween is stored in _pan, so that a kill
    // reaches the one that is running.
    _pan = PanTo(-1, 20).SetDelay(2).OnComplete(
        this, [this] { _pan = PanTo(1, 40).SetLoops(Tween::ENDLESS, LoopType::Yoyo); });
}

Tween MenuManager::PanTo(float shift, float seconds) const
{
    // Tweens the shift, a share of the room, and not a position, so the pan still fits when the
    // window changes size.
    return TweenNumber(*tf_Background, &BackgroundPan::GetShift, &BackgroundPan::SetShift, shift, seconds)
        .SetEase(Ease::InOutSine);
}
