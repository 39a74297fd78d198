/*
 * Tracks the cells under a drag, together with the line and the bubble that show them. SetFirst
 * opens a selection, SetLast respells it from the first cell to the newest, and Keep or Discard
 * ends it. Keep stores the line for CloseLines and hands over the cells still marked; Discard
 * unmarks them and destroys the line.
 */
#include "game/board/Selection.h"

#include "engine/Random.h"
#include "rules/Letters.h"

#include <algorithm>

using Lettergrid::Token;

void Selection::SetFirst(Token& cell)
{
    _firstCoord = cell.GetCoord();
    _indexes = {cell};
    cell.Remark();

    const Color color = _lineColors.Evaluate(Random().Value());
    _activeLine = Instantiate(_lineTemplate, *_linesParent);
    _activeLine->Object().SetName(std::to_string(_lines.size()));
    _activeLine->SetFirstPos(cell.Object().GetPosition());
    _activeLine->SetLastPos(cell.Object().GetPosition());
    _activeLine->SetColor(color);
    _activeLine->SetWidth(_lineWidth);
    _bubble->Open(Letters(), color);
}

bool Selection::SetLast(Token& cell)
{
    // One winded cell in the current path freezes the selection: it stays as it was, and the
    // caller gets false.
    if (std::ranges::any_of(_indexes, [](const Ref<Token>& token) { return token->Winded(); }))
        return false;

    // The old path is unmarked before the new one is marked, because cells that both share would
    // lose their mark otherwise.
    Clear();
    _indexes.clear();
    for (const Rules::Cell coord : Rules::CellsBetween(_firstCoord, cell.GetCoord()))
        _indexes.emplace_back(_letterGrid->At(coord))->Remark();

    _bubble->Spell(Letters());
    _activeLine->SetLastPos(cell.Object().GetPosition());
    return true;
}

void Selection::Clear()
{
    for (const Ref<Token>& token : _indexes)
        token->Unmark();
}

std::string Selection::Letters() const
{
    std::u32string letters;
    for (const Ref<Token>& token : _indexes)
        letters += token->GetChar();
    return Rules::Encode(letters);
}

Selection::Cells Selection::Keep()
{
    _lines.push_back(_activeLine);
    return End();
}

void Selection::Discard()
{
    if (!IsPressing())
        return;
    Clear();
    _activeLine->Object().Destroy();
    End();
}

Routine Selection::CloseLines()
{
    // Lines start 0.25 seconds apart, but closing one takes about 0.5, so they overlap and this
    // routine ends before the last line is gone.
    for (const Ref<Lettergrid::Line>& line : _lines)
    {
        line->StartRoutine(line->CloseLine());
        co_await RealSeconds(0.25f);
    }
}

Selection::Cells Selection::End()
{
    _activeLine = nullptr;
    _bubble->Close();
    return std::exchange(_indexes, {});
}
