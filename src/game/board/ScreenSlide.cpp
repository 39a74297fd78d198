/*
 * Staggers the parts of the screen: each top or bottom part gets a later delay than the one
 * before, while the left parts share one. The tweens are collected in `_slides`, so that SlideOut
 * can stop an entrance still running and move the parts on from where they are.
 */
#include "game/board/ScreenSlide.h"

#include "engine/Tweens.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace
{
constexpr Vec2 UP{0, 1};
constexpr Vec2 RIGHT{1, 0};
constexpr float SLIDE_SECONDS = 0.5f;
/// For shadows and badges, which lie outside their element's rectangle.
constexpr float OVERHANG = 80;

// Expects a direction along one axis and positions counted from the screen's centre. On a screen
// 1920 high, a part 100 high centred at 800 needs 1010 - 800 + 80 = 290 to leave upwards. A
// negative result means that it is already out.
float DistanceOffScreen(const GameObject& element, Vec2 direction)
{
    const Rect rect = element.WorldRect();
    const Vec2 reach = (SceneRoot().GetSize() + rect.Size()) / 2.0f;
    return Length(reach * direction) - glm::dot(rect.Centre(), direction) + OVERHANG;
}
} // namespace

void ScreenSlide::SlideIn()
{
    float delay = 0.3f;
    for (const Ref<GameObject>& element : _topElements)
        Slide(*element, UP, 500, delay += 0.1f).From();
    for (const Ref<GameObject>& element : _leftElements)
        Slide(*element, -RIGHT, 17500, delay).From();
    for (const Ref<GameObject>& element : _downElements)
        Slide(*element, -UP, 600, delay += 0.1f).From();
}

float ScreenSlide::SlideOut()
{
    for (const Tween& slide : std::exchange(_slides, {}))
        slide.Kill();

    float delay = 0;
    for (const Ref<GameObject>& element : _downElements)
        Slide(*element, -UP, 600, delay += 0.05f);
    for (const Ref<GameObject>& element : _leftElements)
        Slide(*element, RIGHT, 1500, delay);
    for (const Ref<GameObject>& element : _topElements)
        Slide(*element, UP, 500, delay += 0.05f);
    return delay;
}

Tween ScreenSlide::Slide(GameObject& element, Vec2 direction, float distance, float delay)
{
    // A part that has not come in yet stays where it is.
    const float needed = DistanceOffScreen(element, direction);
    // Left parts come in from the left but leave to the right, so one still waiting outside would
    // otherwise cross the screen.
    const bool away = DistanceOffScreen(element, -direction) < 0;
    const Vec2 offset = away ? Vec2{0} : direction * std::max(distance, needed);
    return _slides.emplace_back(TweenMove(element, element.GetPosition() + offset, SLIDE_SECONDS).SetDelay(delay));
}
