#pragma once

#include "engine/Component.h"

namespace Fennrook
{
/// Reserves the remote key of the collapsible banner. It waits for the remote configuration but takes no value from
/// it: the banner's settings stay those of the build.
class RemoteCollapsableBannerConfigurationSetter : public Component
{
public:
    static constexpr const char* REMOTE_CONFIG_JSON_NAME = "CollapsibleSettings";

private:
    void Start() override;
    void OnFirebaseInitialized();
};
} // namespace Fennrook
