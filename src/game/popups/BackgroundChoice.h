#pragma once

#include "engine/GameObject.h"

/// Lets the player pick the background of one cell of the collections book, and marks the cell while it is the one in
/// use.
class BackgroundChoice : public Component
{
public:
    void Choose() const;

    // Set by the scene.
    int _backgroundIndex = 0;
    Ref<GameObject> _chosenMark;

private:
    void Start() override;
    void ShowMark();
};
