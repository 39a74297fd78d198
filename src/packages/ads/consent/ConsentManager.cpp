/*
 * Passes the manual go-ahead to the adapter and turns the adapter's result into the step's pass or
 * fail.
 */
#include "packages/ads/consent/ConsentManager.h"

#include "engine/Log.h"

namespace Fennrook
{
void ConsentManager::ManualConsentFormToInitialize()
{
    Log::Info("[ConsentManager] Manual Consent Initialization");
    // Set before the call, so that a form still loading shows on arrival.
    m_allowToShowConsentForm = true;
    m_adsNetwork->ManualConsentFormToInitialize();
}

void ConsentManager::ConsentProcessEnd(bool success)
{
    if (success)
        InitializationPass();
    else
        InitializationFail();
}
} // namespace Fennrook
