#include "game/board/Token.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "game/board/Board.h"
#include "game/player/Sounds.h"
#include "rules/Letters.h"

namespace Lettergrid
{
namespace
{
/// As long as the line takes to reach a cell, so that a letter is never light on bare paper.
constexpr float MARK_SECONDS = 0.1f;
constexpr float COLOR_SECONDS = 0.15f;
} // namespace

void Token::SetChar(char32_t letter)
{
    _value = letter;
    _isUsed = false;
    _letter->SetText(Rules::Encode(letter));
}

std::optional<int> Token::CheckValid() const
{
    return Rules::DirectionBetween(Board::Instance()->GetFirst(), _coord);
}

void Token::Remark()
{
    if (!std::exchange(_marked, true))
        Tint(MARK_SECONDS);
}

void Token::Unmark()
{
    if (std::exchange(_marked, false))
        Tint(MARK_SECONDS);
}

void Token::SetCorrect(bool end)
{
    _correct = true;
    _marked = false;
    Pop();
    Tint(COLOR_SECONDS);
    if (end)
    {
        _hintImage->SetActive(false);
        _bombImage->SetActive(false);
    }
}

void Token::NormalColor()
{
    _correct = false;
    Tint(COLOR_SECONDS);
}

void Token::Hint()
{
    _hintImage->SetActive(true);
    TweenScale(*_hintImage, 1, 0.25f).From(0.0f).SetEase(Ease::OutBack);
}

void Token::Bomb()
{
    _explosion->Object().SetActive(true);
    _explosion->Play();
    CallAfter(0.1f, [this] { _bombImage->SetActive(true); });
}

void Token::Wind()
{
    if (std::exchange(_winded, true))
        return;
    const float delay = Random().Range(0.0f, 0.5f);
    ShakePosition(_letter->Object(), 0.5f, 40, 10, 90).SetDelay(delay).OnComplete(this, &Token::FlyAway);
}

bool Token::AcceptsPress() const
{
    const auto board = Board::Instance();
    return board && board->IsGameActive() && !board->IsPressing() && !_winded;
}

void Token::OnPointerDown()
{
    Board::Instance()->SetFirst(*this);
    PlaySound(_tick);
}

void Token::OnPointerEnter()
{
    const auto board = Board::Instance();
    if (!board || !board->IsPressing() || _winded || !CheckValid() || !board->SetLast(*this))
        return;
    if (Time::Now() - _lastPop + Time::TOLERANCE >= _minPop)
    {
        _lastPop = Time::Now();
        Pop();
    }
    PlaySound(_tick);
}

void Token::OnPointerUp()
{
    // Judged here and not in the board's frame step, which would let a move that follows the release extend the word.
    Board::Instance()->ReleaseCheck();
}

void Token::Pop()
{
    if (!_winded)
        PunchPosition(_letter->Object(), {0, 15}, 0.3f, 4, 1);
}

void Token::Tint(float seconds)
{
    if (_winded)
        return;
    _tint.Kill();
    _tint = TweenColor(*_letter, _marked || _correct ? _correctColor : _normalColor, seconds);
}

void Token::FlyAway()
{
    constexpr float DELAY = 0.25f;
    GameObject& letter = _letter->Object();
    // On a wide screen, or from the far side of a small grid, the flight ends in plain view.
    TweenFade(*_letter, 0, 1).SetDelay(DELAY).SetEase(Ease::InQuad);
    TweenMoveX(letter, 1000, 1).SetDelay(DELAY).SetEase(_windAnimationX);
    TweenMoveY(letter, 100, 1).SetDelay(DELAY).SetEase(_windAnimationY).OnComplete(this, [this] {
        _letter->Object().SetActive(false);
    });
}
} // namespace Lettergrid
