#pragma once

#include "ui/Image.h"

/// Keeps the player's present background on an image.
class BackgroundListener : public Component
{
public:
    // Set by the scene.
    /// The image of this object, if it is left unset.
    Ref<Image> _backgroundImage;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { ApplyBackground(); }
    void ApplyBackground();
};
