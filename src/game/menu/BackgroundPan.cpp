#include "game/menu/BackgroundPan.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace
{
/// How far short of the picture's edge the pan turns back.
constexpr float MARGIN = 30;
} // namespace

void BackgroundPan::LateUpdate()
{
    const Vec2 view = Object().Parent()->LocalRect().Size();
    const float side = std::max(view.x, view.y);
    const float reach = std::max((side - view.x) / 2 - MARGIN, 0.0f);
    Object().Place(Anchor::Centre, {_shift * reach, 0}, Vec2{side});
}
