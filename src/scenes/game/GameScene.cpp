#include "scenes/Scenes.h"

void Scenes::BuildGame(GameObject& /*root*/)
{
}
