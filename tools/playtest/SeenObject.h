#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Stage;

namespace Playtest
{
/// An active object as a player sees it. It is a copy, and does not follow the game.
struct SeenObject
{
    std::string name;
    /// Class names.
    std::vector<std::string> components;
    /// In pixels from the top left.
    Rect rect;
    /// Without markup; there when a label can be seen.
    std::optional<std::string> text;
    /// A touch at the centre would reach this object and be acted on.
    bool tappable = false;
    std::vector<SeenObject> children;

    /// The first match below this object, depth first, or null.
    const SeenObject* Find(const std::function<bool(const SeenObject&)>& matches) const;
    const SeenObject* Find(std::string_view wantedName) const;
};

SeenObject See(const GameObject& object, Stage& stage);
} // namespace Playtest
