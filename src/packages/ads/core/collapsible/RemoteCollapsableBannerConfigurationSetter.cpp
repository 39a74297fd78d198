/*
 * Waits for Firebase to pass its initialization, or goes on at once if it already has, and then
 * gives up the subscription; no setting is read or changed on the way.
 */
#include "packages/ads/core/collapsible/RemoteCollapsableBannerConfigurationSetter.h"

#include "packages/events/FirebaseManager.h"

namespace Fennrook
{
void RemoteCollapsableBannerConfigurationSetter::Start()
{
    const auto firebase = FirebaseManager::Instance();
    // Both paths end in the same handler, so it may run without a subscription having been added.
    if (firebase->IsInitialized())
        OnFirebaseInitialized();
    else
        firebase->OnInitializationPass.Add(this, &RemoteCollapsableBannerConfigurationSetter::OnFirebaseInitialized);
}

void RemoteCollapsableBannerConfigurationSetter::OnFirebaseInitialized()
{
    Event<>& onPass = FirebaseManager::Instance()->OnInitializationPass;
    onPass.Remove(this, &RemoteCollapsableBannerConfigurationSetter::OnFirebaseInitialized);
}
} // namespace Fennrook
