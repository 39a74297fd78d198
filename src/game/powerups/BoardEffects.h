#pragma once

#include "game/board/Board.h"
#include "ui/Animator.h"

#include <array>

/// What the power-ups do to a board. Paying for them is the buttons' business.
class BoardEffects : public Component
{
public:
    /// First cells of words; the places that no word was left for are null and come last.
    using BombTargets = std::array<Ref<Lettergrid::Token>, 3>;

    /// The words that a hint may still point at; none while the board is inactive.
    int GetHintsCount() const;
    /// Marks one of those words in the list, and its first letter in the grid.
    void ShowHint();

    bool WindAvailable() const;
    /// Blows away half of the fillers that the board began with.
    Routine WindTokens();

    bool BombAvailable() const;
    /// Marks up to three words in the list and locks the bomb for a while. The caller marks their cells.
    BombTargets BombWord();
    void EnableBomb() { _isBombing = false; }
    void ShakeBoard();

    /// Turns the view a quarter clockwise. Every cell keeps its coordinates.
    void PressSpin();

    // Set by the scene.
    Ref<Board> _board;
    float _spinTime = 0.25f;
    AudioClip _spinSound;
    Ref<GameObject> _selectedBoard;
    Ref<GameObject> _linesParent;
    Ref<GameObject> _boardBG;
    Ref<Animator> _hintsButtonAnimator;
    Ref<Animator> _spinsButtonAnimator;
    Ref<Animator> _fanButtonAnimator;
    Ref<Animator> _bombButtonAnimator;
    Ref<GameObject> _boardBody;
    float _boardShakeLenght = 0.2f;
    float _boardShakeForce = 20;
    int _boardShakeVibrato = 5;

private:
    /// A word of the hint pool or, when that is empty, any word left to find, of which there must be one.
    std::string DrawWord() const;
    Routine SpinTable();

    /// Counted rather than read back, so that a turn that a stall has delayed cannot leave the board askew.
    int _quarterTurns = 0;
    bool _isTurning = false;
    bool _isWinding = false;
    bool _isBombing = false;
};
