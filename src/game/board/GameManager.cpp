/*
 * Runs one play of the game scene, from the covered screen to the load of the next scene. Awake
 * sets title, music and prices; Start launches a routine that may wait for a coin offer, builds
 * the board behind the front background and slides the controls in. During play, found words
 * become sounds and praise. Leaving rests on two fields: `_exit` keeps the first way out chosen,
 * and `_left` records that a scene load is under way, so late taps cannot start another.
 */
#include "game/board/GameManager.h"

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Tweens.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/board/Board.h"
#include "game/board/LevelTitle.h"
#include "game/player/DataAcces.h"
#include "game/player/Sounds.h"
#include "game/popups/PopUpManager_Lettergrid.h"
#include "game/powerups/PowerUp.h"
#include "game/powerups/RemoteConfigPowerUpsPrices.h"
#include "game/results/LevelCompletedScreen.h"
#include "packages/ads/core/AdsManager.h"

namespace Lettergrid
{
namespace
{
constexpr int LAST_LEVEL_WITH_TUTORIAL_MUSIC = 9;
constexpr int STARTS_BETWEEN_COIN_OFFERS = 3;
} // namespace

void GameManager::Awake()
{
    FirstSingleton::Awake();
    if (!IsTheInstance())
        DestroyComponent();

    _gamemode = DataAcces::GetCurrentGameMode();
    const bool daily = _gamemode == GameMode::Daily;
    const int level = DataAcces::GetCurrentLevel();
    _header->SetText(LevelTitle(_gamemode, level));
    // Level 9 still gets the tutorial music and level 10 the normal one; the daily puzzle gets the
    // normal one at any level.
    if (const auto audio = AudioManager::Instance())
        audio->PlayMusic(daily || level > LAST_LEVEL_WITH_TUTORIAL_MUSIC ? _musicNormal : _musicTutorial);
    ApplyRemotePrices();
}

void GameManager::ApplyRemotePrices()
{
    const auto prices = RemoteConfigPowerUpsPrices::Read();
    if (!prices)
        return;
    _hints->SetPrice(prices->HintPrice);
    _fan->SetPrice(prices->FanPrice);
    _bomb->SetPrice(prices->BombsPrice);
}

void GameManager::OnEnable()
{
    PopUpManager_Lettergrid::OnPopUpClosedEvent.Add(this, &GameManager::ContinueStart);
}

void GameManager::OnDisable()
{
    PopUpManager_Lettergrid::OnPopUpClosedEvent.Remove(this, &GameManager::ContinueStart);
}

void GameManager::Start()
{
    _start = StartRoutine(StartScene());
}

void GameManager::Update()
{
    if (Input::KeyDown(Key::Escape))
        HomePopUp();
}

Routine GameManager::StartScene()
{
    _frontBG->Object().SetActive(true);
    OfferRewardedCoins();
    // Goes straight on when no offer was made, for the flag is still false; otherwise
    // ContinueStart has to clear it.
    co_await Until([this] { return !_popUpShown; });

    co_await RealSeconds(0.25f);
    StartGame();
    co_await RealSeconds(0.25f);
    _frontBG->Object().SetActive(false);
    _slide->SlideIn();
}

void GameManager::OfferRewardedCoins()
{
    for (const Ref<PowerUp>& powerUp : {_hints, _fan, _bomb})
        if (powerUp->GetAvailableUses() > 0 || powerUp->BuyAvailable())
            return;

    // From a count of 0, three starts raise it to 1, 2 and 3; the fourth finds 3, makes the offer
    // and sets it back to 0.
    if (DataAcces::GetCurrentRewardedCoinsMatches() < STARTS_BETWEEN_COIN_OFFERS)
    {
        DataAcces::AddCurrentRewardedCoinsMatches();
        return;
    }
    PopUpManager_Lettergrid::Instance()->ShowRewardedCoinsAdPopup("games");
    _popUpShown = true;
    DataAcces::SetCurrentRewardedCoinsMatches(0);
}

void GameManager::ContinueStart()
{
    // The first popup to close ends the subscription, so later ones no longer reach this.
    PopUpManager_Lettergrid::OnPopUpClosedEvent.Remove(this, &GameManager::ContinueStart);
    _popUpShown = false;
}

void GameManager::StartGame()
{
    if (const auto ads = Fennrook::AdsManager::Instance())
        ads->ShowBanner(/*collapsible=*/false);
    _board->Init(_gamemode);
}

void GameManager::NextWord()
{
    // With a step of 3, the first two words play the plain sound; the third resets the counter and
    // earns the praise.
    if (++_niceWordsStepCounter < _niceWordsStep)
    {
        PlaySound(_correctWord);
        return;
    }
    _niceWordsStepCounter = 0;
    if (!_niceWords.empty())
        PlaySound(Random().Pick(_niceWords));
    _praise->ShowNiceWord();
}

void GameManager::SecretWord()
{
    PlaySound(_secretWordClip);
    _praise->ShowSecretWord();
}

void GameManager::LevelCompleted()
{
    DestroyBanner();
    _levelCompleted->ShowLevelCompleted();
}

void GameManager::FinishGame()
{
    DestroyBanner();
    // The screen may open with an ad, which a player who is on the way out must not get.
    if (!_exit)
        _levelCompleted->Show();
}

bool GameManager::ChooseExit(Exit exit)
{
    if (_exit)
        return false;
    _exit = exit;
    // A board that is being left must not start, nor a banner appear that nobody would take down.
    _start.Stop();
    return true;
}

// SlideOut returns when the last part starts to move, not when it arrives, so the fade to the menu
// begins while parts are still sliding.
void GameManager::HomePopUp()
{
    if (ChooseExit(Exit::Menu))
        CallAfter(_slide->SlideOut() + 0.1f, &GameManager::MenuScene);
}

void GameManager::MenuScene()
{
    if (!Leave(Exit::Menu))
        return;
    _frontBG->SetRaycastTarget(true);
    TweenFade(*_frontBG, 1, 0.25f).OnComplete(this, [this] {
        CallAfter(0.1f, [] { SceneManager::Load(DataAcces::MENU_SCENE); });
    });
}

void GameManager::NextLevel()
{
    if (Leave(Exit::NextLevel))
        SceneManager::Load(DataAcces::GAME_SCENE);
}

bool GameManager::Leave(Exit exit)
{
    ChooseExit(exit);
    // `_left` is set only if the exits match, because `||` stops at the first true side. After
    // Menu was chosen, a call for NextLevel fails here without using up the one load that
    // MenuScene still needs.
    if (_exit != exit || std::exchange(_left, true))
        return false;
    DestroyBanner();
    return true;
}

void GameManager::DestroyBanner()
{
    if (const auto ads = Fennrook::AdsManager::Instance())
        ads->DestroyBanner();
}

void GameManager::BtnSound()
{
    PlaySound(_btnSound);
}

void GameManager::FirebaseButtonTapEvent(const std::string& button_screen)
{
    if (const auto events = FirebaseEvents::Instance())
        events->button_tap(button_screen);
}
} // namespace Lettergrid
