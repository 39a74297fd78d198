/*
 * Shows a secret word as blanks and later in full, working on decoded letters instead of bytes so
 * that an accented letter gets a single blank.
 */
#include "game/secretwords/SecretWord.h"

#include "engine/Random.h"
#include "rules/Letters.h"

namespace
{
constexpr float MASKED_SIZE = 100;
constexpr float REVEALED_SIZE = 70;
} // namespace

void SecretWord::SetWord(const std::string& word)
{
    _wordHidden = word;
    const std::u32string letters = Rules::Decode(word);
    std::u32string mask(letters.size(), U'_');
    // Words of one or two letters have no inner letter to give away and stay all blanks.
    if (letters.size() > 2)
    {
        const int shown = Random().Range(1, static_cast<int>(letters.size()) - 1);
        mask[shown] = letters[shown];
    }
    _word->SetFontSize(MASKED_SIZE);
    _word->SetText(Rules::Encode(mask));
}

void SecretWord::RevealWord(Color color)
{
    _revealed = true;
    _word->SetFontSize(REVEALED_SIZE);
    _word->SetColor(color);
    _word->SetText(_wordHidden);
}
