/*
 * Defines the hook with an empty body, so callers need no condition.
 */
#include "packages/ads/consent/MediatedNetworksUserConsent.h"

void Fennrook::MediatedNetworksUserConsent::SetConsent() {}
