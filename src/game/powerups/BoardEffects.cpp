/*
 * Carries out the hint, wind, bomb and spin on the board. Hint and bomb draw their words through
 * DrawWord and take them out of the hint pool, so that later draws prefer words not yet pointed
 * at; the wind takes fillers from the grid. Wind, bomb and spin each hold a flag while they run.
 * Callers ask the availability methods before wind and bomb, while PressSpin checks for itself.
 */
#include "game/powerups/BoardEffects.h"

#include "engine/Random.h"
#include "engine/Tweens.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/board/GameManager.h"
#include "game/player/Sounds.h"

namespace
{
constexpr float WIND_SECONDS = 2;
constexpr float BOMB_LOCK_SECONDS = 3;

void Click(Animator& button)
{
    button.SetTrigger("Click");
    Lettergrid::GameManager::Instance()->BtnSound();
}
} // namespace

int BoardEffects::GetHintsCount() const
{
    return _board->IsGameActive() ? _board->Words().HintPoolSize() : 0;
}

std::string BoardEffects::DrawWord() const
{
    const WordTally& words = _board->Words();
    std::string word;
    // Draws from all words to find until one is in the pool. With 5 words left and 2 of them in
    // the pool, about 2 draws in 5 succeed. An empty pool accepts the first draw; otherwise a pool
    // word must still be among those to find, or the loop would not end.
    do
        word = Random().Pick(words.WordsToFind());
    while (words.HintPoolSize() > 0 && !words.InHintPool(word));
    return word;
}

void BoardEffects::ShowHint()
{
    // The effect comes some time after the press that checked availability, behind an overlay or
    // an ad, so the words may have run out.
    if (_board->Words().WordsToFind().empty())
        return;

    const std::string word = DrawWord();
    _board->_wordColumn->EntryOf(word)->ShowHint(true);
    Click(*_hintsButtonAnimator);
    // A word drawn with the pool empty has no cell to take, and then only its entry in the list is
    // marked.
    if (const auto firstCell = _board->Words().TakeFromHintPool(word))
        _board->_letterGrid->At(*firstCell).Hint();
    _board->CountPowerUpUse();
}

bool BoardEffects::WindAvailable() const
{
    return _board->IsGameActive() && !_isWinding && _board->_letterGrid->FillerCount() > 0;
}

Routine BoardEffects::WindTokens()
{
    _isWinding = true;
    Click(*_fanButtonAnimator);
    LetterGrid& grid = *_board->_letterGrid;
    // The second condition covers a late use: with a target of 20 and 12 fillers left, 12 are
    // blown away.
    for (int blown = 0; blown < grid.WindableTarget() && grid.FillerCount() > 0; ++blown)
        grid.TakeFiller().Wind();

    co_await RealSeconds(WIND_SECONDS);
    _isWinding = false;
    _board->CountPowerUpUse();
}

bool BoardEffects::BombAvailable() const
{
    return !_isBombing && GetHintsCount() > 0;
}

BoardEffects::BombTargets BoardEffects::BombWord()
{
    BombTargets targets;
    for (Ref<Lettergrid::Token>& target : targets)
    {
        if (_board->Words().HintPoolSize() == 0)
            break;
        const std::string word = DrawWord();
        _board->_wordColumn->EntryOf(word)->ShowBomb(true);
        // The pool was not empty, so DrawWord returned one of its words and there is a cell to
        // take. Taking it also keeps the next round from drawing the same word.
        target = _board->_letterGrid->At(_board->Words().TakeFromHintPool(word).value());
    }

    Click(*_bombButtonAnimator);
    _isBombing = true;
    CallAfter(BOMB_LOCK_SECONDS, &BoardEffects::EnableBomb);
    _board->CountPowerUpUse();
    return targets;
}

void BoardEffects::ShakeBoard()
{
    ShakePosition(*_boardBody, _boardShakeLenght, _boardShakeForce, _boardShakeVibrato, 90);
}

void BoardEffects::PressSpin()
{
    if (_board->IsGameActive() && !_isTurning)
        StartRoutine(SpinTable());
}

Routine BoardEffects::SpinTable()
{
    if (const auto events = FirebaseEvents::Instance())
        events->powerup_use("spin");
    Lettergrid::PlaySound(_spinSound);
    _isTurning = true;
    Click(*_spinsButtonAnimator);

    // The angle is a total and is not wrapped: the third turn aims at -270 and the fourth at -360,
    // not back at 0.
    const float degrees = 90 * static_cast<float>(++_quarterTurns);
    for (const Ref<GameObject>& part : {_selectedBoard, _linesParent, _boardBG})
        TweenRotate(*part, -degrees, _spinTime).SetEase(Ease::Linear);
    co_await RealSeconds(_spinTime);

    // The cells turn the other way by the same total, so that the letters stand upright again: -90
    // and 90 cancel out.
    for (const Ref<Lettergrid::Token>& cell : _board->_letterGrid->Tokens())
        TweenRotate(cell->Object(), degrees, _spinTime).SetEase(Ease::Linear);
    // The extra 0.05 seconds let the cells' tweens end before another turn may start.
    co_await RealSeconds(_spinTime + 0.05f);
    _isTurning = false;
}
