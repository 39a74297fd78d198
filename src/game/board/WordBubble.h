#pragma once

#include "engine/Event.h"
#include "engine/Tween.h"
#include "ui/Image.h"
#include "ui/Label.h"

/// The bubble above the grid that spells the selection while it is being made.
class WordBubble : public Component
{
public:
    /// Pops up for a new selection, whatever is left of the last one.
    void Open(std::string letter, Color color);
    /// Shows these letters and widens to hold them.
    void Spell(std::string letters);
    void Close();

    // Set by the scene.
    Ref<Image> _wordInProgress;
    Ref<Label> _wordInProgressText;
    /// The size for one letter, and the width that each further one adds.
    Vec2 _baseSize{100, 100};
    float _stepProgress = 50;
    /// Raised with true as it opens and with false as it closes.
    Event<bool> onShown;

private:
    std::string _letters;
};
