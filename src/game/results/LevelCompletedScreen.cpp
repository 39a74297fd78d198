/*
 * Takes the player from a won board through the rewards to the next level or the menu. RecordWin
 * enters the win in the ledger, which the panels draw on as they show each reward. Show moves the
 * stored level on, opens the window and starts Progress, a coroutine that waits out popups and the
 * ad and then runs the panels in turn. Once they are through, ShowButtons brings in the two ways
 * out, which both end in Leave. RecordWin has to come before Show, since a ledger that was not
 * opened owes nothing.
 */
#include "game/results/LevelCompletedScreen.h"

#include "engine/Tweens.h"
#include "game/board/Board.h"
#include "game/board/LevelTitle.h"
#include "game/daily/DailyProgressPanel.h"
#include "game/player/BackgroundManager.h"
#include "game/player/DataAcces.h"
#include "game/player/Sounds.h"
#include "game/popups/PopUpManager_Lettergrid.h"
#include "game/results/CoinStreakPanel.h"
#include "game/results/PopUpBackgroundUnlock.h"
#include "game/results/ScorePanel.h"
#include "game/results/SecretWordTally.h"
#include "game/results/WinLedger.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/popups/PopupManager.h"
#include "packages/popups/RemoteConfigPopupsManager.h"
#include "ui/Button.h"

using Fennrook::RemoteConfigPopupsManager;
using Lettergrid::GameManager;

namespace
{
constexpr int BUTTONS_ORDER = 310;

// Without an AdsManager no ad counts as showing, so the wait in Progress ends at once.
bool IsInterstitialShowing()
{
    const auto ads = Fennrook::AdsManager::Instance();
    return ads && ads->interstitial().showing();
}

/// Lifts the button over the dimmer and lets it grow from nothing.
Tween BringIn(Button& button, float delay, Ease ease)
{
    GameObject& object = button.Object();
    object.SetActive(true);
    object.Get<Canvas>()->SetSortingOrder(BUTTONS_ORDER);
    return TweenScale(object, 1, 0.25f).From(0.0f).SetDelay(delay).SetEase(ease);
}

bool ArePopupsOpen()
{
    const auto popups = Fennrook::PopupManager::Instance();
    return popups && popups->openPopupCount() > 0;
}

Tween Shrink(GameObject& object)
{
    return TweenScale(object, 0, 0.25f).SetEase(Ease::InBack);
}
} // namespace

// The mode is read once and kept, because NextLevel may switch the stored one while this screen is
// still closing.
void LevelCompletedScreen::Start()
{
    _gameMode = DataAcces::GetCurrentGameMode();
    _canvasGroup->SetInteractable(false);
    _canvasGroup->SetBlocksRaycasts(false);
}

// Relies on the mode that Start has read. The points come from the same call that Progress counts
// up later, so the owed and the shown figure agree.
void LevelCompletedScreen::RecordWin()
{
    const auto book = SecretWordPowerUp::Instance();
    _ledger->Open({.mode = _gameMode,
                   .points = Board::Instance()->FindGoal(),
                   .secretWords = book->SecretWordsToFind(),
                   .secretWordsFound = book->GetSecretsWordsFound()});
}

void LevelCompletedScreen::ShowLevelCompleted()
{
    Lettergrid::PlaySound(_victorySFX);
    _levelCompletedObject->SetActive(true);
    TweenScale(*_levelCompletedObject, 1, 0.2f).From(0.0f).SetEase(Ease::OutBack);
}

void LevelCompletedScreen::Show()
{
    _ledger->AdvanceLevel();
    TweenScale(*_levelCompletedObject, 0, 0.1f).SetEase(Ease::OutBack).OnComplete(this, [this] {
        _levelCompletedObject->SetActive(false);
    });
    // After a normal win AdvanceLevel has already moved the stored level on. If level 12 was won,
    // 13 is stored now, and the minus one names 12 again.
    _levelWonText->SetText(LevelTitle(_gameMode, DataAcces::GetCurrentLevel() - 1));
    OpenWindow();

    // Popups that open before the ad take it over and show it once they have closed. Shown now as well, it would
    // cover them and then come a second time.
    const auto popups = RemoteConfigPopupsManager::Instance();
    _adAfterPopups = popups && popups->BeforeInterstitial() > 0;
    if (const auto ads = Fennrook::AdsManager::Instance(); ads && !_adAfterPopups)
        ads->ShowInterstitialAd();
    // Progress reads _adAfterPopups and looks for a showing ad, so it starts only after both have
    // been dealt with.
    StartRoutine(Progress());
}

void LevelCompletedScreen::OpenWindow()
{
    _background->Object().SetActive(true);
    TweenFade(*_background, 1, 0.2f).From(0.0f).OnComplete(this, [this] { _background->SetRaycastTarget(true); });
    TweenFade(*_canvasGroup, 1, 0.2f).From(0.0f);

    _window->SetActive(true);
    // Input returns in two steps. The group catches taps as soon as the window starts to grow, but
    // its controls respond only once the window is in place.
    TweenScale(*_window, 0.9f, 0.5f)
        .From(0.0f)
        .SetEase(Ease::OutBack)
        .OnStart(this, [this] { _canvasGroup->SetBlocksRaycasts(true); })
        .OnComplete(this, [this] {
            _canvasGroup->SetInteractable(true);
            BringIn(*_coinsButton, 0.5f, Ease::InBack);
        });
}

// Each panel is awaited before the next begins. This order matters for the score, as the secret
// words add their points to the figure that CountUp leaves behind.
Routine LevelCompletedScreen::Progress()
{
    // Not every platform suspends the game under an ad, and the rewards are there to be seen.
    if (_adAfterPopups)
        co_await Until([] { return !ArePopupsOpen(); });
    // An ad that follows the popups may need a moment to start. Checked straight away, the wait
    // below could pass before it is up.
    co_await Seconds(0.1f);
    co_await Until([] { return !IsInterstitialShowing(); });
    _scoreProgress->Object().SetActive(true);
    // Sets the figure that both CountUp and the secret words go on from, so it must precede them.
    _scoreProgress->ShowStoredScore();
    co_await RealSeconds(0.75f);
    co_await _scoreProgress->CountUp(Board::Instance()->FindGoal());

    if (_ledger->CountsSecretWords())
    {
        co_await RealSeconds(0.75f);
        const auto book = SecretWordPowerUp::Instance();
        co_await _secretWordsObject->Run(book->GetWords(), book->SecretWordsToFind());
    }

    // The coin panel returns while its bar is still filling, so the buttons may come in during
    // that time.
    if (_gameMode == GameMode::Normal)
        co_await _coinsObject->Run();
    else
    {
        _dailyProgress->Object().SetActive(true);
        co_await _dailyProgress->ProgressDaily(_ledger);
    }

    // The popup is created first, and whether there was one decides if the rate reminder may
    // follow.
    ShowButtons(AnnounceBackground());
}

// The sprite is filled in by UnlocksBackground and used only if that returns true. The popup is
// not waited for, so the buttons come in behind it.
bool LevelCompletedScreen::AnnounceBackground()
{
    Sprite background;
    if (!BackgroundManager::Instance()->UnlocksBackground(background))
        return false;
    Instantiate(_backgroundUnlock).SetBG(background);
    return true;
}

void LevelCompletedScreen::ShowButtons(bool bgUnlock)
{
    // The level has moved on since the win, so this is the one to be played next. It carries the
    // normal title even after a daily board, because NextLevel switches to normal mode.
    _nextLevelText->SetText(LevelTitle(GameMode::Normal, DataAcces::GetCurrentLevel()));
    _nextLevel->Object().SetActive(true);

    // Clearing first keeps Menu from being added twice and drops listeners that were there before.
    _menuButton->onClick.Clear();
    _menuButton->onClick.Add(this, &LevelCompletedScreen::Menu);
    // Kept so that Leave can kill it. The next-level button works from the start, whereas this
    // tween needs 1.25 seconds, and its popups would otherwise open over a closing screen.
    _menuButtonShow = BringIn(*_menuButton, 1, Ease::OutBack).OnComplete(this, [bgUnlock] {
        if (!bgUnlock)
            PopUpManager_Lettergrid::Instance()->ShowPopUpRateReminder();
        if (const auto popups = RemoteConfigPopupsManager::Instance())
            popups->GameFinished(1);
    });
}

// The mode changes only if this exit was accepted. A late tap after Menu must leave the stored
// mode alone.
void LevelCompletedScreen::NextLevel()
{
    if (Leave(Exit::NextLevel, "nextLevel-levelCompleted"))
        DataAcces::SetCurrentGameMode(GameMode::Normal);
}

void LevelCompletedScreen::Menu()
{
    Leave(Exit::Menu, "menu-levelCompleted");
}

bool LevelCompletedScreen::Leave(Exit exit, const std::string& buttonEvent)
{
    GameManager& manager = *GameManager::Instance();
    // The first exit wins, so two quick taps cannot start two scene changes.
    if (!manager.ChooseExit(exit))
        return false;

    manager.FirebaseButtonTapEvent(buttonEvent);
    _canvasGroup->SetInteractable(false);
    _menuButtonShow.Kill();
    Shrink(_menuButton->Object());
    Shrink(_coinsButton->Object());
    // The buttons shrink during the first 0.25 seconds and the window until 0.5, so all have gone
    // when the scene changes at 0.75.
    Shrink(*_window).SetDelay(0.25f);
    manager.CallAfter(0.75f, exit == Exit::Menu ? &GameManager::MenuScene : &GameManager::NextLevel);
    return true;
}
