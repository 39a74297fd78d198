#pragma once

#include "packages/popups/Popup.h"
#include "ui/Button.h"

#include <vector>

namespace Fennrook
{
/// Answers the back key, while no popup is open, with a popup that offers to quit.
class ExitPanel : public Component
{
public:
    // Set by the scene.
    Ref<Popup> _popup;
    Ref<Button> exitButton;
    std::vector<Ref<Button>> closeButtons;

private:
    void Awake() override;
    void Update() override;

    bool prevFrameWithPopupsClosed = false;
};
} // namespace Fennrook
