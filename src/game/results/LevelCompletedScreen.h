#pragma once

#include "engine/AudioSource.h"
#include "engine/Tween.h"
#include "game/board/GameManager.h"

class Button;
class CanvasGroup;
class CoinStreakPanel;
class DailyProgressPanel;
class PopUpBackgroundUnlock;
class ScorePanel;
class SecretWordTally;
class WinLedger;

/// The end of a won board: a banner, then a window that hands out the rewards one after another and leads on to the
/// next level or the menu. Its panels do the showing, and its WinLedger the storing.
class LevelCompletedScreen : public Component
{
public:
    /// For the moment the board is won. From here on the rewards are the player's, however the scene ends.
    void RecordWin();
    /// The banner.
    void ShowLevelCompleted();
    /// Opens the window and starts the rewards.
    virtual void Show();

    void NextLevel();
    void Menu();

    // Set by the scene. The banner, the dimmer, the window, the panels and the two ways out begin inactive.
    Ref<WinLedger> _ledger;
    Ref<GameObject> _levelCompletedObject;
    AudioClip _victorySFX;
    /// The dimmer.
    Ref<Image> _background;
    Ref<CanvasGroup> _canvasGroup;
    Ref<GameObject> _window;
    Ref<Label> _levelWonText;

    Ref<ScorePanel> _scoreProgress;
    Ref<SecretWordTally> _secretWordsObject;
    Ref<CoinStreakPanel> _coinsObject;
    Ref<DailyProgressPanel> _dailyProgress;
    Template<PopUpBackgroundUnlock> _backgroundUnlock;

    /// These two have canvases of their own, by which they are lifted over the dimmer.
    Ref<Button> _menuButton;
    Ref<Button> _coinsButton;
    Ref<Button> _nextLevel;
    Ref<Label> _nextLevelText;

private:
    using Exit = Lettergrid::GameManager::Exit;

    void Start() override;
    void OpenWindow();
    Routine Progress();
    /// False if this level unlocks none.
    bool AnnounceBackground();
    void ShowButtons(bool bgUnlock);
    /// False if another way out has been taken already.
    bool Leave(Exit exit, const std::string& buttonEvent);

    GameMode _gameMode = GameMode::Normal;
    /// Popups opened before the interstitial, which then comes once they have closed.
    bool _adAfterPopups = false;
    Tween _menuButtonShow;
};
