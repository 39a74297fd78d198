#pragma once

#include "game/board/Word.h"

#include <span>

/// The list of words to find, under the name of their category.
class WordColumn : public Component
{
public:
    int Capacity() const { return static_cast<int>(_shownWords.size()); }
    void ShowCategory(std::string_view name);

    /// Lets the first `count` entries flicker through `candidates`, and hides the others.
    void SetWordsColumn(const std::vector<std::string>& candidates, int count);
    /// Gives each word an entry and hides the rest. Every five to seven boards one of them becomes the coins word.
    void ShowWords(std::span<const std::string> words);

    /// The entry of a listed word; null for any other.
    Ref<Lettergrid::Word> EntryOf(std::string_view word) const;
    /// Strikes a listed word through and takes its marks away.
    void Cross(std::string_view word);
    /// Lets the strokes vanish.
    void Clear();

    // Set by the scene.
    Ref<Label> _categoryText;
    std::vector<Ref<Lettergrid::Word>> _shownWords;
    Color _crossColor;
    /// Raised with the number of entries to be shown, before they get their words.
    Event<int> onResized;

private:
    void Resize(int count);
    void DealCoinsWord();

    std::vector<Ref<Lettergrid::Word>> _usedWords;
};
