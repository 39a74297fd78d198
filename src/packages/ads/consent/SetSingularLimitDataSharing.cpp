/*
 * Forwards the ConsentManager's GDPR flag to the attribution service.
 */
#include "packages/ads/consent/SetSingularLimitDataSharing.h"

#include "engine/Application.h"
#include "packages/ads/consent/ConsentManager.h"
#include "platform/Attribution.h"

namespace Fennrook
{
void SetSingularLimitDataSharing::SetFromConsent()
{
    // The flag starts as false, so calling this before the consent step would lift the limit.
    const bool underGDPR = ConsentManager::Instance()->isUserUnderGDPR();
    Services().attribution.LimitDataSharing(underGDPR);
    if (underGDPR)
        Services().attribution.TrackingOptIn();
}
} // namespace Fennrook
