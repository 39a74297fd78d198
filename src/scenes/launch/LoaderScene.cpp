#include "scenes/Scenes.h"
#include "scenes/launch/Managers.h"

void Scenes::BuildLoader(GameObject& root)
{
    AddManagers(root);
}
