#pragma once

#include "game/player/DataAcces.h"
#include "packages/foundation/Singleton.h"

/// Lets a scene's controls hand out power-ups and coins. The first one lives for the whole run; a later one removes its
/// own object.
class Persistance : public FirstSingleton<Persistance>
{
public:
    void GiveBombs(int amount) { DataAcces::AddBombs(amount); }
    void GiveHints(int amount) { DataAcces::AddHints(amount); }
    void GiveFan(int amount) { DataAcces::AddFans(amount); }
    void GiveCoins(int amount) { DataAcces::AddCurrentCoins(amount); }
    /// That many of each power-up.
    void GiveAllPU(int amount);

private:
    void Awake() override;
};
