/*
 * Connects a button's click to ForceOpenPopupWithId for as long as the component is enabled;
 * without a manager a click does nothing.
 */
#include "packages/popups/remote/ButtonForceOpenRemoteConfigPopup.h"

#include "packages/popups/RemoteConfigPopupsManager.h"

namespace Fennrook
{
void ButtonForceOpenRemoteConfigPopup::OnEnable()
{
    _button->onClick.Add(this, &ButtonForceOpenRemoteConfigPopup::OnClick);
}

void ButtonForceOpenRemoteConfigPopup::OnDisable()
{
    // The button may already be gone when this component is disabled.
    if (_button)
        _button->onClick.Remove(this, &ButtonForceOpenRemoteConfigPopup::OnClick);
}

void ButtonForceOpenRemoteConfigPopup::OnClick()
{
    if (const auto manager = RemoteConfigPopupsManager::Instance())
        manager->ForceOpenPopupWithId(_popupName);
}
} // namespace Fennrook
