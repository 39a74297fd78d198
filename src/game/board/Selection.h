#pragma once

#include "game/board/LetterGrid.h"
#include "game/board/Line.h"
#include "game/board/WordBubble.h"

/// The run of cells under the finger with its line and its bubble, and the lines that stay on found words. It knows
/// nothing of which words count.
class Selection : public Component
{
public:
    using Cells = std::vector<Ref<Lettergrid::Token>>;

    /// Fits the lines to a grid of that scale.
    void SetScale(float scale) { _linesParent->SetScale(scale); }

    /// Begins a drag on `cell`.
    void SetFirst(Lettergrid::Token& cell);
    /// Selects every cell from the first to `cell`, which lies on a ray from it. Refused, and false, once the selection
    /// runs across a cell that was blown away.
    bool SetLast(Lettergrid::Token& cell);
    /// Unmarks the selected cells.
    void Clear();

    bool IsPressing() const { return static_cast<bool>(_activeLine); }
    Rules::Cell GetFirst() const { return _firstCoord; }
    /// The selected letters, from the first cell on.
    std::string Letters() const;
    Color ActiveColor() const { return _activeLine->GetColor(); }

    /// Ends the drag, leaving its line as a highlight, and returns its cells.
    Cells Keep();
    /// Ends the drag, if there is one, without a trace.
    void Discard();

    /// Closes the kept lines one after another.
    Routine CloseLines();

    // Set by the scene.
    Ref<LetterGrid> _letterGrid;
    Ref<WordBubble> _bubble;
    Template<Lettergrid::Line> _lineTemplate;
    /// Its space must be that of the cells' parent.
    Ref<GameObject> _linesParent;
    ColorBands _lineColors;
    /// Before the scale.
    float _lineWidth = 100;

private:
    Cells End();

    Rules::Cell _firstCoord;
    Cells _indexes;
    Ref<Lettergrid::Line> _activeLine;
    std::vector<Ref<Lettergrid::Line>> _lines;
};
