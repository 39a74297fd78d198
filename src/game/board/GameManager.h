#pragma once

#include "engine/AudioSource.h"
#include "engine/Random.h"
#include "game/board/PraiseLabel.h"
#include "game/board/ScreenSlide.h"
#include "game/player/GameMode.h"
#include "packages/foundation/Singleton.h"
#include "ui/Image.h"

#include <optional>

class Board;
class LevelCompletedScreen;
class PowerUp;

namespace Lettergrid
{
/// The controller of the scene "Game": it starts the board, answers each found word, passes a win on to the result
/// screen and leaves the scene.
class GameManager : public FirstSingleton<GameManager>
{
public:
    enum class Exit
    {
        Menu,
        NextLevel,
    };

    template <class Item>
    static void Suffle(std::vector<Item>& list)
    {
        Random().Shuffle(list);
    }

    /// Lets the start go on after the popup that held it up has closed.
    void ContinueStart();
    /// Shows the banner and has the board build its level.
    void StartGame();

    /// Feedback for a found listed word, and for a secret one.
    void NextWord();
    void SecretWord();
    /// The two stages of the board's end sequence.
    void LevelCompleted();
    void FinishGame();

    /// The first way out that is chosen is the one taken: after it this answers false, and the operations below do
    /// nothing unless they lead that way. For callers that animate before they leave.
    bool ChooseExit(Exit exit);
    /// Slides the screen out, then leaves for the menu.
    void HomePopUp();
    void MenuScene();
    void NextLevel();

    void DestroyBanner();
    void BtnSound();
    /// `button_screen` is a button's name, a hyphen and a screen's name.
    void FirebaseButtonTapEvent(const std::string& button_screen);

    // Set by the scene.
    AudioClip _musicTutorial;
    AudioClip _musicNormal;
    AudioClip _correctWord;
    std::vector<AudioClip> _niceWords;
    AudioClip _secretWordClip;
    AudioClip _btnSound;
    /// Every this many found words earn a praise.
    int _niceWordsStep = 1;
    Ref<Board> _board;
    Ref<LevelCompletedScreen> _levelCompleted;
    /// They must start before this does, to have loaded their charges.
    Ref<PowerUp> _hints;
    Ref<PowerUp> _fan;
    Ref<PowerUp> _bomb;
    Ref<Image> _frontBG;
    Ref<Label> _header;
    Ref<PraiseLabel> _praise;
    Ref<ScreenSlide> _slide;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void ApplyRemotePrices();
    Routine StartScene();
    /// Offers coins for an ad at every fourth start at which the player can use no power-up.
    void OfferRewardedCoins();
    /// True for the one call that may load the next scene.
    bool Leave(Exit exit);

    GameMode _gamemode = GameMode::Normal;
    int _niceWordsStepCounter = 0;
    bool _popUpShown = false;
    RoutineHandle _start;
    std::optional<Exit> _exit;
    bool _left = false;
};
} // namespace Lettergrid
