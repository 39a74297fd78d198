#pragma once

#include "ui/Button.h"

namespace Fennrook
{
/// Makes a button open a registered remote popup, whatever its conditions.
class ButtonForceOpenRemoteConfigPopup : public Component
{
public:
    // Set by the scene.
    Ref<Button> _button;
    std::string _popupName;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
};
} // namespace Fennrook
