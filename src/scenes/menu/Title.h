#pragma once

class GameObject;

namespace Scenes
{
/// The game's logo in the player's language, inside an area that is in the same place on the loader and on the menu.
struct Title
{
    GameObject& area;
    GameObject& logo;
};

Title AddTitle(GameObject& playArea);
} // namespace Scenes
