/*
 * Takes the cells of a board from a fixed pool of tokens and fills them in two passes. BuildBoard
 * lays them out with random letters; SetFinalBoard writes the level's words over these and
 * collects the remaining cells as fillers for TakeFiller. CanHold has to approve a shape first,
 * since BuildBoard copies from the pool without checking its length.
 */
#include "game/board/LetterGrid.h"

#include "engine/Random.h"

using Lettergrid::Token;

void LetterGrid::FitCard(Rules::GridSize size)
{
    Vec2 card = _boardBG->GetSize();
    // The difference of the sides is tested before the width: 8 wide and 9 high gets
    // `_boardNarrow`, 8 by 8 gets `_boardNarrow0`, and 5 by 5 leaves the card as it is.
    if (size.height - size.width == 2)
        card.x = _boardExtraNarrow;
    else if (size.height - size.width == 1)
        card.x = _boardNarrow;
    else if (size.width == 8)
        card.x = _boardNarrow0;
    _boardBG->SetSize(card);
}

bool LetterGrid::CanHold(const Rules::BoardDifficultyLevel& shape) const
{
    const int cells = shape.Size().CellCount();
    return shape.BoardScale > 0 && cells > 0 && cells <= std::ssize(_allTokens);
}

void LetterGrid::BuildBoard(const Rules::BoardDifficultyLevel& shape, const std::u32string& alphabet)
{
    _size = shape.Size();
    _usedTokens.assign(_allTokens.begin(), _allTokens.begin() + _size.CellCount());
    for (int index = 0; index < _size.CellCount(); ++index)
    {
        Token& token = At(index);
        token.Object().SetActive(true);
        token.SetPos(_size.CellAt(index));
        token.SetChar(Random().Pick(alphabet));
    }
    onShaped.Raise(shape);
    _grid->Object().SetScale(shape.BoardScale);
    _grid->SetColumns(_size.width);
    _grid->Arrange();
}

void LetterGrid::SetFinalBoard(const Rules::Level& level, const std::u32string& alphabet)
{
    for (const auto* words : {&level.words, &level.secretWords})
        for (const Rules::PlacedWord& word : *words)
            for (const int cell : word.cells)
            {
                At(cell).SetChar(level.letters[cell]);
                At(cell).Fix();
            }

    for (const Ref<Token>& token : _usedTokens)
    {
        if (token->IsUsed())
            continue;
        token->SetChar(Random().Pick(alphabet));
        _windableTokens.push_back(token);
    }
    // Set once, before any filler is taken: 7 fillers give 4, and so do 8.
    _windableTarget = (FillerCount() + 1) / 2;

    _gridGroup->SetInteractable(true);
    _gridGroup->SetBlocksRaycasts(true);
}

std::u32string LetterGrid::Letters() const
{
    std::u32string letters;
    for (const Ref<Token>& token : _usedTokens)
        letters += token->GetChar();
    return letters;
}

Token& LetterGrid::TakeFiller()
{
    const int index = Random().Range(0, FillerCount());
    // This refers to the token itself, which `_usedTokens` still holds, so it stays valid after
    // the entry is erased.
    Token& filler = *_windableTokens.at(index);
    _windableTokens.erase(_windableTokens.begin() + index);
    return filler;
}
