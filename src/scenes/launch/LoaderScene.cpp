#include "scenes/Scenes.h"

void Scenes::BuildLoader(GameObject& /*root*/)
{
}
