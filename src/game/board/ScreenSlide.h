#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

#include <vector>

/// Slides the parts of the play screen in from the edges, and out again. On a screen so large that a part would still
/// be seen at its distance, it goes as much further as it takes.
class ScreenSlide : public Component
{
public:
    void SlideIn();
    /// Returns the delay after which the last part starts to move.
    float SlideOut();

    // Set by the scene. Each rectangle must cover what its part shows.
    std::vector<Ref<GameObject>> _topElements;
    std::vector<Ref<GameObject>> _leftElements;
    std::vector<Ref<GameObject>> _downElements;

private:
    Tween Slide(GameObject& element, Vec2 direction, float distance, float delay);

    std::vector<Tween> _slides;
};
