#include "scenes/Scenes.h"

void Scenes::BuildMenu(GameObject& /*root*/)
{
}
