// Marked-up text, as far as its layout.
#include "fuzz/Fuzz.h"
#include "rules/Letters.h"
#include "support/FakePlatform.h"
#include "ui/TextLayout.h"

#include <cmath>

namespace
{
constexpr Vec2 ROOM{400, 150};

// Pens are measured from the middle of the rectangle, so the limits are half of ROOM plus the
// rounding: 201 to either side and 76 up or down.
void RequireFits(const TextLayout& layout)
{
    constexpr float ROUNDING = 1;
    for (const TextLayout::Placed& placed : layout.letters)
        Require(std::abs(placed.pen.x) <= ROOM.x / 2 + ROUNDING && std::abs(placed.pen.y) <= ROOM.y / 2 + ROUNDING,
                "text that shrinks to fit stays in its rectangle");
}
} // namespace

void Fuzz(std::string_view input)
{
    const std::vector<StyledLetter> letters = ParseMarkup(input);
    // Text without tags may reach equality; a tag that is understood only lowers the count.
    Require(std::ssize(letters) <= Rules::LetterCount(input), "tags add no letters");

    Fake::Font font;
    // The two layouts shrink by different routes: one aligned to the end with extra letter
    // spacing, the other broken into lines.
    RequireFits(LayOutText(letters, {.align = Align::End, .letterSpacing = 0.1f}, ROOM, font));
    RequireFits(LayOutText(letters, {.wrap = true}, ROOM, font));
}
