#pragma once

#include <string_view>

/// The kinds of reward.
enum class ConsumableType
{
    coin = 0,
    bomb = 1,
    fan = 2,
    hint = 3,
    sticker = 4,
};

/// The value's name, as analytics events spell it.
std::string_view NameOf(ConsumableType type);
