/*
 * Gathers the names of the marked objects into a set once, before anything is made, and checks
 * each template's name against it.
 */
#include "packages/foundation/UniqueNamedObject.h"

#include <set>

namespace Fennrook
{
void UniqueNamedObjectInstancer::Awake()
{
    std::set<std::string> present;
    for (const UniqueNamedObject* marker : SceneRoot().GetInChildren<UniqueNamedObject>())
        present.insert(marker->Object().GetName());

    for (const auto& recipe : templates)
        if (!present.contains(recipe.name))
            Instantiate(recipe);
    Object().Destroy();
}
} // namespace Fennrook
