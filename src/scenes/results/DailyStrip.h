#pragma once

#include "game/daily/DailyProgressPanel.h"
#include "scenes/widgets/Widgets.h"

namespace Scenes
{
inline constexpr Vec2 DAILY_STRIP_SIZE{840, 228};

/// The five days and their sticker on a sunken field of DAILY_STRIP_SIZE.
DailyProgressPanel& AddDailyStrip(GameObject& parent, Vec2 position, Anchors anchors = Anchor::Centre);
} // namespace Scenes
