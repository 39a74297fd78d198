#pragma once

namespace Fennrook::MediatedNetworksUserConsent
{
/// The hook for mediated networks that must be told of the player's consent one by one. None in this build has to be,
/// so it has no effect.
void SetConsent();
} // namespace Fennrook::MediatedNetworksUserConsent
