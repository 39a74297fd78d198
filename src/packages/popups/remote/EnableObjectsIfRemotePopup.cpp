/*
 * Sets two groups of objects to opposite states by a lookup in the popup document, at once if it
 * is ready and otherwise when OnPopupInfoReady is raised.
 */
#include "packages/popups/remote/EnableObjectsIfRemotePopup.h"

#include "packages/popups/RemoteConfigPopupsManager.h"

namespace Fennrook
{
void EnableObjectsIfRemotePopup::Start()
{
    const auto manager = RemoteConfigPopupsManager::Instance();
    if (!manager)
        return;

    if (manager->isPopUpInfoReady())
        Apply();
    else
        manager->OnPopupInfoReady.Add(this, &EnableObjectsIfRemotePopup::Apply);
}

void EnableObjectsIfRemotePopup::Apply()
{
    // If the event follows a failed parse, nothing is listed: toDisable is switched on and
    // toEnable off.
    const bool listed = RemoteConfigPopupsManager::Instance()->IsPopupInJson(remotePopupName);
    for (const Ref<GameObject>& object : toDisable)
        object->SetActive(!listed);
    for (const Ref<GameObject>& object : toEnable)
        object->SetActive(listed);
}
} // namespace Fennrook
