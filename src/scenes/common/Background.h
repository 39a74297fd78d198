#pragma once

#include "ui/Image.h"

namespace Scenes
{
/// The player's present background, cropped to cover its parent. The pictures are square, so on an upright screen there
/// is more to either side for a pan to bring in.
Image& AddBackground(GameObject& parent);
} // namespace Scenes
