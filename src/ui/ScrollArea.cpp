/*
 * Moves a content object behind a clipped viewport. Drag and wheel events only record travel or
 * speed; Update applies them once a frame through ScrollTo, which keeps the offset in range.
 */
#include "ui/ScrollArea.h"

#include "engine/Time.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

#include <algorithm>
#include <cmath>

namespace
{
/// Of the speed, per second.
constexpr float FRICTION = 5;
constexpr float SLOWEST_GLIDE = 10;
constexpr float UNITS_PER_NOTCH = 160;
} // namespace

ScrollArea& ScrollArea::Create(GameObject& viewport)
{
    viewport.Add<Clip>();
    viewport.Add<Image>().SetRaycastTarget(true);
    ScrollArea& area = viewport.Add<ScrollArea>();
    area._content = viewport.AddChild("Content").Place(Anchor::TopEdge, Vec2{0}, Vec2{0});
    // With the pivot on its top edge, the content's y position is the distance scrolled.
    area._content->SetPivot({0.5f, 1});
    return area;
}

void ScrollArea::ScrollTo(float offset)
{
    // Content of 1000 in a viewport of 600 scrolls by up to 400; shorter content stays at the top.
    const float hidden = std::max(_content->LocalRect().Size().y - Object().LocalRect().Size().y, 0.0f);
    _content->SetPosition({0, std::clamp(offset, 0.0f, hidden)});
}

void ScrollArea::OnDrag(Vec2 delta)
{
    _dragging = true;
    _draggedThisFrame += delta.y / std::max(Object().ToWorld().Scale(), 0.1f);
}

void ScrollArea::OnWheel(float notches)
{
    // A glide covers about its speed divided by FRICTION, so this makes each notch travel roughly
    // 160 units.
    _speed -= notches * UNITS_PER_NOTCH * FRICTION;
}

void ScrollArea::OnDisable()
{
    _dragging = false;
    _speed = 0;
}

void ScrollArea::Update()
{
    const float seconds = Time::RealDelta();
    float travel = std::exchange(_draggedThisFrame, 0.0f);
    // Averaging smooths the fling, and a finger held still halves the speed each frame, so letting
    // go after a pause hardly glides.
    if (_dragging && seconds > 0)
        _speed = (_speed + travel / seconds) / 2;
    else if (std::abs(_speed) > SLOWEST_GLIDE)
        travel += (_speed *= std::exp(-FRICTION * seconds)) * seconds;
    ScrollTo(_content->GetPosition().y + travel);
}
