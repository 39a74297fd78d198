#pragma once

#include "engine/Tween.h"
#include "packages/popups/Popup.h"
#include "ui/Image.h"

/// The base of the game's popups: the window springs up over a dimmer, and shrinks away again.
///
/// The canvas object is active only while the popup shows, so what lies under it wakes and starts at the first opening.
/// The popup itself sits above the canvas and starts with its scene.
class PopUpBehaviour : public Fennrook::Popup
{
public:
    /// Closed, but its window is still on its way out.
    bool IsShrinking() const { return _shrinking; }

    // Set by the scene.
    /// The dimmer.
    Ref<Image> img_Background;
    Ref<GameObject> tf_Window;

protected:
    void OpenAnimation() override;
    void CloseAnimation() override;

private:
    void StopAnimation();
    void FinishClosing();

    Tween _dimming;
    Tween _scaling;
    bool _shrinking = false;
};
