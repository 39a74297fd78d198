/*
 * Turns the palette into ready Box and TextStyle values, which the widget functions pass on to
 * images and labels. Each call returns a fresh value, so a caller may alter its own, and fields
 * not named here keep their defaults.
 */
#include "scenes/widgets/Theme.h"

namespace Theme
{
Box Flat(Color color, float radius)
{
    return {.radius = radius, .fill = {color, color}};
}

Box Card()
{
    return {.radius = CARD_RADIUS,
            .fill = {PAPER, PAPER},
            .lip = 10,
            .lipColor = PAPER_EDGE,
            .shadowBlur = 32,
            .shadowDrop = 14,
            .shadowColor = NIGHT.WithAlpha(0.32f)};
}

Box Inset()
{
    return Flat(INSET, 32);
}

Box Pill()
{
    return Flat(NIGHT.WithAlpha(0.55f), ROUND);
}

// The radius may be larger than the box allows, since Image limits it when painting. The lip takes
// up the lowest LIP units, which content has to keep clear of.
Box Candy(const Palette& palette, float radius)
{
    return {.radius = radius,
            .fill = {palette.top, palette.bottom},
            .lip = LIP,
            .lipColor = palette.lip,
            .gloss = 0.3f,
            .shadowBlur = 16,
            .shadowDrop = 9,
            .shadowColor = NIGHT.WithAlpha(0.26f)};
}

TextStyle Ink(float size)
{
    return {.size = size, .color = INK};
}

TextStyle Muted(float size)
{
    return {.size = size, .color = MUTED_INK};
}

TextStyle Paragraph(float size)
{
    return {.size = size, .color = MUTED_INK, .wrap = true, .lineHeight = 1.3f};
}

TextStyle Light(float size)
{
    // The shadow grows with the type: size 36 drops it by 2 units.
    return {.size = size, .color = WHITE, .shadowDrop = size / 18, .shadowColor = NIGHT.WithAlpha(0.32f)};
}
} // namespace Theme
