/*
 * Looks for children only on the next frame, which leaves other components time to add some first.
 */
#include "game/menu/DisableIfNoChild.h"

#include "engine/GameObject.h"

Routine DisableIfNoChild::HideIfEmpty()
{
    co_await NextFrame();
    if (Object().Children().empty())
        Object().SetActive(false);
}
