#pragma once

#include "engine/GameObject.h"

namespace Fennrook
{
/// Switches objects on and off by whether the remote document lists a popup. Until the document has been read they
/// stay as the scene set them.
class EnableObjectsIfRemotePopup : public Component
{
public:
    // Set by the scene.
    std::string remotePopupName;
    /// Active when the popup is listed.
    std::vector<Ref<GameObject>> toEnable;
    /// Active when it is not.
    std::vector<Ref<GameObject>> toDisable;

private:
    void Start() override;
    void Apply();
};
} // namespace Fennrook
