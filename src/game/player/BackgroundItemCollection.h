#pragma once

#include "ui/Image.h"
#include "ui/Label.h"

/// One background in the collections book: its picture once it is unlocked, and until then the level that unlocks it.
class BackgroundItemCollection : public Component
{
public:
    void Init(int backgroundIndex);

    // Set by the scene.
    /// Holds the picture.
    Ref<GameObject> go_backgroundImage;
    Ref<Image> img_BackgroundImage;
    Ref<Label> txt_levelToUnlock;

private:
    void Show();

    int _backgroundIndex = 0;
};
