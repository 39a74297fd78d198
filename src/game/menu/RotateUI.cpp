/*
 * Repeats one linear turn of 360 degrees, so that no loop shows a seam.
 */
#include "game/menu/RotateUI.h"

#include "engine/Tweens.h"

void RotateUI::Awake()
{
    TweenRotate(Object(), Object().GetRotation() - 360, _fullCircleDuration)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::ENDLESS);
}
