#pragma once

#include "engine/GameObject.h"

namespace Fennrook
{
/// Lets its object survive scene loads.
class PersistentObject : public Component
{
    void Start() override { Object().KeepAcrossScenes(); }
};
} // namespace Fennrook
