/*
 * Walks child objects, converts rectangles to world space and offers short waiting routines,
 * keeping no state between calls.
 */
#include "packages/foundation/Utility.h"

#include "engine/Input.h"
#include "ui/Animator.h"
#include "ui/Stage.h"

namespace Utility
{
void DestroyAllChildren(const GameObject& parent)
{
    for (const auto& child : parent.Children())
        child->Destroy();
}

GameObject* GetFirstInactiveChildren(const GameObject& trParent)
{
    for (const auto& child : trParent.Children())
        if (!child->IsActive())
            return child.get();
    return nullptr;
}

Rect CameraWorldRect()
{
    return SceneRoot().WorldRect();
}

Rect ToWorldRect(const GameObject& screenRect)
{
    const Affine toWorld = screenRect.ToWorld();
    const Rect local = screenRect.LocalRect();
    const Vec2 corner = toWorld.Apply(local.min);
    // Only the scale is applied to the size: 10 by 5 at a scale of 2 becomes 20 by 10.
    return {corner, corner + local.Size() * toWorld.Scale()};
}

bool IsOverGUI(Stage& eventSystem)
{
    return eventSystem.TargetAt(Input::PointerPosition()).hit;
}

Routine WaitForAnimation(Ref<Animator> animator)
{
    // The length is read once, so a clip begun during the wait does not change it.
    co_await Seconds(animator->CurrentLength());
}

Routine CallAfterFrames(int frameCount, std::function<void()> fn)
{
    // A count of zero or less calls `fn` without waiting.
    for (; frameCount > 0; --frameCount)
        co_await NextFrame();
    fn();
}
} // namespace Utility
