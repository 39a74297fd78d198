#pragma once

#include "game/board/Line.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ParticleEmitter.h"

#include <string>
#include <vector>

namespace Lettergrid
{
/// One entry of the list of words to find.
class Word : public Component
{
public:
    /// Flickers through `words` until SetWord is called.
    void RandomWords(std::vector<std::string> words);
    void SetWord(std::string word);
    /// Hides every letter but the first behind a coin, which is paid when the word is found.
    void SetCoinsWord();
    const std::string& GetWord() const { return _word; }
    bool CheckWord(std::string_view word) const { return word == _word; }

    void ShowHint(bool state) { _hintIndicator->SetActive(state); }
    void ShowBomb(bool state) { _bombIndicator->SetActive(state); }

    /// Strikes the word through in that colour; the coins word first gives up its coins.
    void Cross(Color color);
    /// Thins the stroke out over `vanish` seconds.
    void Clear(float vanish);

    // Set by the scene.
    Ref<Label> _wordText;
    /// Holds the marks, and is kept against the left end of the word.
    Ref<GameObject> _marks;
    Ref<GameObject> _hintIndicator;
    Ref<GameObject> _bombIndicator;
    Ref<Line> _line;
    /// How far the stroke reaches beyond each end of the word, and how far it rises from the middle.
    Vec2 _strokeOverhang{0};
    /// The letters of the coins word that show so far; its coins follow them, each as wide as its object.
    Ref<Label> _wordCoinsFirst;
    std::vector<Ref<Image>> _coins;
    std::vector<Ref<ParticleEmitter>> _coinsParticles;

private:
    void RandomWord();
    int CoinCount() const;
    void ShowCoinsWord(int coinsGone);
    void Arrange(float width);
    Routine RevealCoinsWord(Color color);
    Routine StrikeThrough(Color color);

    std::string _word;
    std::vector<std::string> _words;
    bool _fixed = false;
    bool _coinsWord = false;
    Vec2 _endPos{0};
};
} // namespace Lettergrid
