#pragma once

#include "engine/GameObject.h"

namespace Fennrook
{
/// Marks a manager, which is known by the name of its object.
class UniqueNamedObject : public Component
{
};

/// Makes, as it wakes, those of its templates whose name no active marked object has yet, and then destroys its own
/// object.
class UniqueNamedObjectInstancer : public Component
{
public:
    // Set by the scene.
    std::vector<Template<UniqueNamedObject>> templates;

private:
    void Awake() override;
};
} // namespace Fennrook
