#pragma once

#include "game/board/Token.h"
#include "rules/BoardDifficulty.h"
#include "rules/LevelFile.h"
#include "ui/Canvas.h"
#include "ui/Layout.h"

#include <span>

/// The cells of a board on their card: how many there are, where they lie and which letters they show.
class LetterGrid : public Component
{
public:
    /// Makes the card narrower for a tall grid and wider for a large square one.
    void FitCard(Rules::GridSize size);
    /// Whether the shape has cells to be seen, and the pool enough of them.
    bool CanHold(const Rules::BoardDifficultyLevel& shape) const;

    /// Lays out the cells, with random letters of `alphabet`. They take no touch yet.
    void BuildBoard(const Rules::BoardDifficultyLevel& shape, const std::u32string& alphabet);
    /// Spells the words of `level`, secret ones too, draws the other letters anew and lets touches in.
    void SetFinalBoard(const Rules::Level& level, const std::u32string& alphabet);

    Rules::GridSize Size() const { return _size; }
    /// The cells in use, row by row.
    std::span<const Ref<Lettergrid::Token>> Tokens() const { return _usedTokens; }
    Lettergrid::Token& At(int index) const { return *_usedTokens.at(index); }
    Lettergrid::Token& At(Rules::Cell cell) const { return At(_size.IndexOf(cell)); }
    std::u32string Letters() const;

    /// The cells that belong to no word and have not been taken yet.
    int FillerCount() const { return static_cast<int>(_windableTokens.size()); }
    /// Half of the fillers that the board began with, rounded up.
    int WindableTarget() const { return _windableTarget; }
    /// Removes a random one from the fillers, of which there must be one left.
    Lettergrid::Token& TakeFiller();

    // Set by the scene.
    std::vector<Ref<Lettergrid::Token>> _allTokens;
    Ref<GridLayout> _grid;
    Ref<CanvasGroup> _gridGroup;
    Ref<GameObject> _boardBG;
    float _boardNarrow0 = 1000;
    float _boardNarrow = 950;
    float _boardExtraNarrow = 900;
    /// Raised just before the cells are laid out.
    Event<const Rules::BoardDifficultyLevel&> onShaped;

private:
    Rules::GridSize _size;
    std::vector<Ref<Lettergrid::Token>> _usedTokens;
    std::vector<Ref<Lettergrid::Token>> _windableTokens;
    int _windableTarget = 0;
};
