#pragma once

#include "engine/Geometry.h"
#include "ui/Markup.h"

namespace Platform
{
class Font;
}

enum class Align
{
    /// Left, or top.
    Start,
    Centre,
    /// Right, or bottom.
    End,
};

/// How a label sets and draws its text.
struct TextStyle
{
    /// Units to the em.
    float size = 48;
    Color color;
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    /// Breaks lines at blanks, as well as at line feeds.
    bool wrap = false;
    /// Makes the letters smaller until the text fits its rectangle.
    bool shrinkToFit = true;
    /// Turn this off for text from outside.
    bool markup = true;
    /// Both in ems.
    float letterSpacing = 0;
    float lineHeight = 1.25f;

    /// Both in units.
    float shadowDrop = 0;
    float outline = 0;
    /// Of the shadow and the outline.
    Color shadowColor = Color::Clear();
};

/// Letters set in lines within a rectangle whose middle is the origin.
struct TextLayout
{
    struct Placed
    {
        StyledLetter letter;
        /// On the baseline.
        Vec2 pen;
    };

    /// Without the blanks.
    std::vector<Placed> letters;
    /// After shrinking.
    float size = 0;
    float width = 0;
};

TextLayout LayOutText(const std::vector<StyledLetter>& text, const TextStyle& style, Vec2 room, Platform::Font& font);
