/*
 * Hands words to a fixed set of entries and passes on what happens to them. Resize picks the
 * entries in use, which the other methods then go through, so SetWordsColumn or ShowWords has to
 * come before Cross and Clear. A counter kept in the settings spreads the coins words over the
 * boards, across launches too.
 */
#include "game/board/WordColumn.h"

#include "engine/Application.h"
#include "engine/Random.h"
#include "game/player/DataAcces.h"
#include "platform/Settings.h"

#include <algorithm>

using Lettergrid::Word;

namespace
{
// In boards since the last coins word.
constexpr int COINS_WORD_POSSIBLE = 4;
constexpr int COINS_WORD_CERTAIN = 6;
constexpr int COINS_WORD_ODDS = 5;
} // namespace

void WordColumn::ShowCategory(std::string_view name)
{
    // The daily puzzle's category is written by whoever stored it.
    _categoryText->SetMarkup(false);
    _categoryText->SetText(name);
}

void WordColumn::SetWordsColumn(const std::vector<std::string>& candidates, int count)
{
    Resize(count);
    for (const Ref<Word>& entry : _usedWords)
        entry->RandomWords(candidates);
}

void WordColumn::ShowWords(std::span<const std::string> words)
{
    Resize(static_cast<int>(words.size()));
    for (std::size_t i = 0; i < _usedWords.size(); ++i)
        _usedWords[i]->SetWord(words[i]);
    // Dealt last, because an entry needs its word before it can work out its coins.
    DealCoinsWord();
}

Ref<Word> WordColumn::EntryOf(std::string_view word) const
{
    // If a word is listed twice, the first entry is returned.
    const auto entry = std::ranges::find_if(_usedWords, [word](const Ref<Word>& it) { return it->CheckWord(word); });
    return entry == _usedWords.end() ? nullptr : *entry;
}

void WordColumn::Cross(std::string_view word)
{
    // The word must be one of the list, as EntryOf gives null for any other.
    Word& entry = *EntryOf(word);
    entry.ShowHint(false);
    entry.ShowBomb(false);
    entry.Cross(_crossColor);
}

void WordColumn::Clear()
{
    for (const Ref<Word>& entry : _usedWords)
        entry->Clear(0.15f);
}

void WordColumn::Resize(int count)
{
    // A count above Capacity is cut down to the entries there are.
    _usedWords.assign(_shownWords.begin(), _shownWords.begin() + std::min(count, Capacity()));
    for (int i = 0; i < Capacity(); ++i)
        _shownWords[i]->Object().SetActive(i < count);
    onResized.Raise(count);
}

void WordColumn::DealCoinsWord()
{
    Platform::Settings& settings = Services().settings;
    const int boardsWithout = settings.GetInt(DataAcces::MatchesWithCoinsWord);
    // No draw is made while the counter is below 4. At 4 and 5 the draw decides, and at 6 the
    // coins word comes whatever it says.
    const bool lucky = boardsWithout >= COINS_WORD_POSSIBLE && Random().Range(0, COINS_WORD_ODDS) == 0;
    const bool due = lucky || boardsWithout >= COINS_WORD_CERTAIN;
    if (due)
        Random().Pick(_usedWords)->SetCoinsWord();
    // Counts this board, or starts again from 0 once a coins word was dealt.
    settings.SetInt(DataAcces::MatchesWithCoinsWord, due ? 0 : boardsWithout + 1);
    settings.Save();
}
