/*
 * Uses the enum's value as an index, so NAMES must keep the enum's order.
 */
#include "game/player/ConsumableType.h"

std::string_view NameOf(ConsumableType type)
{
    constexpr std::string_view NAMES[] = {"coin", "bomb", "fan", "hint", "sticker"};
    return NAMES[static_cast<int>(type)];
}
