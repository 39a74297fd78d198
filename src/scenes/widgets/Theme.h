#pragma once

#include "ui/Image.h"
#include "ui/TextLayout.h"

/// The game's colours, surfaces and type.
namespace Theme
{
inline constexpr Color INK = Color::Hex(0x22305A);
inline constexpr Color MUTED_INK = Color::Hex(0x6B7497);
inline constexpr Color PAPER = Color::Hex(0xFFFDF6);
inline constexpr Color INSET = Color::Hex(0xF1ECDD);
/// The lip of a card, and the empty part of a bar.
inline constexpr Color PAPER_EDGE = Color::Hex(0xDAD3BF);
/// What dims the scene and casts the shadows.
inline constexpr Color NIGHT = Color::Hex(0x121838);
inline constexpr Color GOLD = Color::Hex(0xFFD45A);
inline constexpr Color WHITE;

struct Palette
{
    Color top;
    Color bottom;
    Color lip;
};

/// One green button a screen is the way on.
inline constexpr Palette GREEN{Color::Hex(0x4FD67C), Color::Hex(0x2DB45D), Color::Hex(0x1C8A44)};
inline constexpr Palette BLUE{Color::Hex(0x5AA2FF), Color::Hex(0x3379EE), Color::Hex(0x2257B8)};
inline constexpr Palette ORANGE{Color::Hex(0xFFB53F), Color::Hex(0xFB8F1C), Color::Hex(0xC9670B)};
inline constexpr Palette VIOLET{Color::Hex(0xAE86FF), Color::Hex(0x8A58F5), Color::Hex(0x6238C4)};
inline constexpr Palette RED{Color::Hex(0xFF8080), Color::Hex(0xF25555), Color::Hex(0xBC3434)};
/// For what is switched off or cannot be used.
inline constexpr Palette SLATE{Color::Hex(0xAEB5CE), Color::Hex(0x8F98B7), Color::Hex(0x6B7497)};

/// The selection lines, and anything else that wants to be cheerful.
inline constexpr Color BRIGHTS[] = {Color::Hex(0xF25563), Color::Hex(0xF58A1F), Color::Hex(0x25AE5B),
                                    Color::Hex(0x14A9B8), Color::Hex(0x3379EE), Color::Hex(0x8A58F5),
                                    Color::Hex(0xEC5AA6)};

inline constexpr float CARD_RADIUS = 48;
inline constexpr float LIP = 12;
/// As a radius, makes a capsule of any box.
inline constexpr float ROUND = 1000;
inline constexpr float TOUCH_TARGET = 112;
/// Kept free at the bottom of the game scene.
inline constexpr float BANNER_HEIGHT = 150;

Box Flat(Color color, float radius = 0);
Box Card();
/// A sunken field on a card.
Box Inset();
/// A dark, see-through capsule for white text over the background.
Box Pill();
/// The raised, glossy look of buttons and ribbons.
Box Candy(const Palette& palette, float radius);

/// Text on paper. Sizes begin at 32.
TextStyle Ink(float size);
TextStyle Muted(float size);
/// Muted, and wrapped to its rectangle.
TextStyle Paragraph(float size = 44);
/// White, with a shadow: on buttons and over the background.
TextStyle Light(float size);
} // namespace Theme

/// The sorting orders above the scenes' own, which stay below the popup stack's 1000.
namespace SortingOrder
{
inline constexpr int REWARD = 5000;
inline constexpr int BANNER = 8000;
inline constexpr int FULL_SCREEN_AD = 9000;
inline constexpr int DEBUGGER = 9500;
} // namespace SortingOrder
