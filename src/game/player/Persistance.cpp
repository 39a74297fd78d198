/*
 * Passes hand-outs on to the stored stocks, and keeps only the first instance's object alive
 * across scene changes.
 */
#include "game/player/Persistance.h"

#include "engine/GameObject.h"

void Persistance::GiveAllPU(int amount)
{
    GiveBombs(amount);
    GiveFan(amount);
    GiveHints(amount);
}

void Persistance::Awake()
{
    FirstSingleton::Awake();
    if (IsTheInstance())
        Object().KeepAcrossScenes();
    else
        Object().Destroy();
}
