#pragma once

#include "game/powerups/PowerUp.h"
#include "packages/localization/SetText.h"
#include "ui/Canvas.h"

/// Unlocks the power-ups, one every third level, and explains each at its level until the player has tapped that away.
/// It must start before the buttons do, which then know whether they are the newest.
class TutorialPowerUps : public Component
{
public:
    static constexpr int BUTTON_ORDER = 200;
    static constexpr int HIGHLIGHT_ORDER = 300;
    /// Of a button's canvas, once it has popped in.
    static constexpr float BUTTON_SCALE = 0.9f;

    /// Shows the buttons of `level`, and its explanation if one is due. 0 is the player's current level.
    void ShowTutorial(int level);
    /// `powerUp` is 1 for the hint, 2 for the fan and 3 for the bomb.
    void ShowTutorialInfo(int powerUp);
    /// Dismisses the explanation for good, also one that has not faded in yet.
    void HideTutorial();

    // Set by the scene.
    Ref<Canvas> _spins;
    Ref<Canvas> _hints;
    Ref<Canvas> _fan;
    Ref<Canvas> _bombs;
    Ref<PowerUp> _hintPU;
    Ref<PowerUp> _fanPU;
    Ref<PowerUp> _bombPU;
    /// Of the overlay, which lies between the two sorting orders and is inactive while it is not needed.
    Ref<CanvasGroup> _group;
    Ref<GameObject> _mask;
    /// Its parent has a group of its own.
    Ref<GameObject> _message;
    Ref<Fennrook::SetText> _locText;
    /// By `powerUp`.
    std::array<float, 4> _posX{};
    std::array<float, 4> _messagePosX{};
    std::array<std::string, 4> _textKeys;

private:
    void Start() override { ShowTutorial(0); }

    /// In the order of unlocking, from the spin.
    std::array<Ref<Canvas>, 4> Buttons() const { return {_spins, _hints, _fan, _bombs}; }
    std::string ShownKey() const { return "tutorialShown" + std::to_string(_lvl); }

    bool _shown = false;
    int _lvl = 0;
};
