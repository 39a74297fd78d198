#pragma once

#include "ui/Animator.h"

/// The pictures that announce a power-up. They catch no touches, and leave on the trigger "Close".
namespace Scenes
{
Animator& BuildHintOverlay(GameObject& object);
Animator& BuildFanOverlay(GameObject& object);
Animator& BuildBombOverlay(GameObject& object);
} // namespace Scenes
