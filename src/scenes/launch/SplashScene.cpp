#include "scenes/Scenes.h"

void Scenes::BuildSplash(GameObject& /*root*/)
{
}
