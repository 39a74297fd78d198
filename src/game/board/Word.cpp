/*
 * Takes a list entry from flickering candidates to its fixed word, and from there to the stroke
 * through it. SetWord and ShowCoinsWord each measure a width, which Arrange turns into the place
 * of the marks and into _endPos, where StrikeThrough later draws. SetCoinsWord must follow
 * SetWord, since the number of coins comes from _word.
 */
#include "game/board/Word.h"

#include "engine/Random.h"
#include "engine/Tweens.h"
#include "game/player/FlyingCoins.h"
#include "rules/Letters.h"

#include <algorithm>

namespace Lettergrid
{
namespace
{
constexpr float FLICKER_SECONDS = 0.05f;
constexpr float STRIKE_SECONDS = 0.5f;
} // namespace

void Word::RandomWords(std::vector<std::string> words)
{
    _words = std::move(words);
    // Ends a flicker that is already running, or two chains of calls would go on changing the
    // text.
    CancelCalls();
    RandomWord();
}

void Word::RandomWord()
{
    // This ends the chain. SetWord cancels nothing, so one call may still be pending and must not
    // overwrite the fixed word.
    if (_fixed || _words.empty())
        return;
    _wordText->SetText(Random().Pick(_words));
    CallAfter(FLICKER_SECONDS, &Word::RandomWord);
}

void Word::SetWord(std::string word)
{
    _word = std::move(word);
    _fixed = true;
    _wordText->SetText(_word);
    Arrange(_wordText->GetLayout().width);
}

void Word::SetCoinsWord()
{
    _coinsWord = true;
    _wordText->SetText("");
    for (int i = 0; i < std::ssize(_coins); ++i)
        _coins[i]->Object().SetActive(i < CoinCount());
    ShowCoinsWord(0);
}

void Word::Cross(Color color)
{
    StartRoutine(_coinsWord ? RevealCoinsWord(color) : StrikeThrough(color));
}

void Word::Clear(float vanish)
{
    StartRoutine(_line->ClearLine(vanish, Ease::Linear));
}

int Word::CoinCount() const
{
    return std::min(Rules::LetterCount(_word) - 1, static_cast<int>(_coins.size()));
}

void Word::ShowCoinsWord(int coinsGone)
{
    _wordCoinsFirst->SetText(Rules::Encode(Rules::Decode(_word).substr(0, coinsGone + 1)));

    // With letters 30 wide and four coins of 40 the row is 190 wide. The letters centre on (30 -
    // 190) / 2 = -80 and the first coin on 95 - 40 * 3.5 = -45, so they meet edge to edge.
    const float lettersWidth = _wordCoinsFirst->GetLayout().width;
    const float coinWidth = _coins.empty() ? 0 : _coins.front()->Object().GetSize().x;
    const float width = lettersWidth + coinWidth * static_cast<float>(CoinCount() - coinsGone);
    _wordCoinsFirst->Object().SetPosition({(lettersWidth - width) / 2, 0});
    for (int i = coinsGone; i < CoinCount(); ++i)
        _coins[i]->Object().SetPosition({width / 2 - coinWidth * (static_cast<float>(CoinCount() - i) - 0.5f), 0});
    Arrange(width);
}

void Word::Arrange(float width)
{
    _marks->SetPosition({-width / 2, 0});
    _endPos = Vec2{width / 2, 0} + _strokeOverhang;
}

Routine Word::RevealCoinsWord(Color color)
{
    // Owed from the start, so that leaving in mid-reveal loses none of them.
    FlyingCoins::Instance()->Owe(CoinCount());
    co_await NextFrame();
    for (int i = 0; i < CoinCount(); ++i)
    {
        _coins[i]->SetEnabled(false);
        FlyingCoins::Instance()->Launch(*_coinsParticles[i], 1);
        ShowCoinsWord(i + 1);
        co_await RealSeconds(0.15f);
    }
    TweenColor(*_wordCoinsFirst, color, STRIKE_SECONDS);
    co_await StrikeThrough(color);
}

Routine Word::StrikeThrough(Color color)
{
    co_await NextFrame();
    _line->Object().SetActive(true);
    _line->SetColor(color);
    // A word 100 wide with an overhang of {10, 5} is struck from (-60, -5) to (60, 5).
    _line->Draw(-_endPos, _endPos, STRIKE_SECONDS);
    TweenColor(*_wordText, color, STRIKE_SECONDS);
}
} // namespace Lettergrid
