#pragma once

#include "game/popups/PopUpBehaviour.h"

class Image;
class Label;

/// Offers today's puzzle, or says that it is done, beside the sticker that the daily puzzles are leading to.
class PopUpDailyGameMode : public PopUpBehaviour
{
public:
    void PressStart();

    // Set by the scene.
    /// The start button, and whatever else belongs to the offer.
    Ref<GameObject> _playDaily;
    /// Takes the start button's place, and only closes.
    Ref<GameObject> _backDaily;
    Ref<GameObject> _challengeCompleted;
    Ref<Label> _challengeCompletedText;
    Ref<Image> _sticker;

private:
    void Start() override;
    void ShowCompletedMessage();
};
