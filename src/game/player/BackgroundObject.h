#pragma once

#include "ui/Sprite.h"

/// One of the full-screen backgrounds.
struct BackgroundObject
{
    Sprite _background;
    /// The level from which it is unlocked.
    int _level = 0;
    /// A small copy, for where many are shown at once. Without one the background itself serves.
    Sprite _thumbnail;
};
