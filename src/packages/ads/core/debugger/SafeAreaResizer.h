#pragma once

#include "engine/Component.h"
#include "platform/Device.h"

namespace Fennrook
{
/// Anchors its object, whose parent must fill the screen, to the screen's safe area.
class SafeAreaResizer : public Component
{
    void Awake() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();

    Platform::ScreenArea LastSafeArea;
};
} // namespace Fennrook
