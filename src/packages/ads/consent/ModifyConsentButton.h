#pragma once

#include "ui/Button.h"

namespace Fennrook
{
/// Makes the button on its object reopen the consent form, and hides the object unless the player may do that.
class ModifyConsentButton : public Component
{
    void Awake() override { _button = Object().Get<Button>(); }
    void Start() override;
    void Enable();
    void ButtonClick();

    Ref<Button> _button;
};
} // namespace Fennrook
