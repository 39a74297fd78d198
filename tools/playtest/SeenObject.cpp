/*
 * Copies a game object and its active descendants into a tree of plain values, with the stage
 * telling what depends on the screen, and searches such a tree depth first.
 */
#include "playtest/SeenObject.h"

#include "ui/Label.h"
#include "ui/Stage.h"

namespace Playtest
{
// The object itself is not tested. The result points into this tree, so it lasts no longer than
// the tree.
const SeenObject* SeenObject::Find(const std::function<bool(const SeenObject&)>& matches) const
{
    for (const SeenObject& child : children)
        if (const SeenObject* found = matches(child) ? &child : child.Find(matches))
            return found;
    return nullptr;
}

const SeenObject* SeenObject::Find(std::string_view wantedName) const
{
    return Find([wantedName](const SeenObject& object) { return object.name == wantedName; });
}

SeenObject See(const GameObject& object, Stage& stage)
{
    SeenObject seen{.name = object.GetName(), .rect = stage.ScreenRect(object), .tappable = stage.IsTappable(object)};
    for (const auto& component : object.Components())
        seen.components.push_back(component->ClassName());
    if (const Label* label = object.Get<Label>(); label && stage.IsVisible(*label))
        seen.text = label->GetPlainText();
    // An inactive child is left out with its whole subtree; the root is copied without this test.
    for (const auto& child : object.Children())
        if (child->IsActive())
            seen.children.push_back(See(*child, stage));
    return seen;
}
} // namespace Playtest
