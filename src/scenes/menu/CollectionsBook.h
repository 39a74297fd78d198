#pragma once

#include "game/popups/PopUpCollections.h"

namespace Scenes
{
/// The closed collections popup, with a cell for each of the scene's backgrounds: add the scene's managers first.
PopUpCollections& AddCollectionsBook(GameObject& parent);
} // namespace Scenes
