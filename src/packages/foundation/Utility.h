#pragma once

#include "engine/GameObject.h"
#include "engine/Random.h"

class Animator;
class Stage;

/// Small helpers for objects, rectangles and routines.
namespace Utility
{
void DestroyAllChildren(const GameObject& parent);
/// Null when every child is itself active.
GameObject* GetFirstInactiveChildren(const GameObject& trParent);

/// The part of world space that the screen shows.
Rect CameraWorldRect();
/// From the object's bottom left corner, as large as the object looks; its rotation moves that corner only.
Rect ToWorldRect(const GameObject& screenRect);
/// Whether the pointer is over anything that stops touches.
bool IsOverGUI(Stage& eventSystem);

/// Waits, in game time, for the whole length of the clip that the animator began last.
Routine WaitForAnimation(Ref<Animator> animator);
Routine CallAfterFrames(int frameCount, std::function<void()> fn);

/// Shuffles an array or a list in place, every order being as likely.
template <class Items>
Items& Shuffle(Items& items)
{
    Random().Shuffle(items);
    return items;
}
} // namespace Utility
