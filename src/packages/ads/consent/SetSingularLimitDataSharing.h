#pragma once

#include "engine/Component.h"

namespace Fennrook
{
/// Tells the attribution SDK whether the player falls under GDPR.
class SetSingularLimitDataSharing : public Component
{
public:
    /// Call it after the consent step, which finds that out.
    void SetFromConsent();
};
} // namespace Fennrook
