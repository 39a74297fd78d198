#pragma once

#include "engine/Component.h"

namespace Fennrook
{
/// Gives the ads manager its configuration from a remote value.
class RemoteAdsConfigurationSetter : public Component
{
public:
    static constexpr const char* REMOTE_CONFIG_JSON_NAME = "AdSettings";

    /// A value that is missing or unreadable is logged and gives the defaults. The phases follow it only if this runs
    /// before the manager initialises.
    void SetAdsConfigurationFromRemote();
};
} // namespace Fennrook
