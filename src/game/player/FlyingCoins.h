#pragma once

#include "game/player/CoinsScore.h"
#include "packages/foundation/Singleton.h"
#include "ui/ParticleEmitter.h"

/// Pays coins by letting them fly to the coin counter, and sees to it that none is lost or paid twice on the way.
///
/// Call Owe the moment coins are earned and Launch when it is time to show them. Each arrival pays one coin of what is
/// owed. The rest, launched or not, is credited when the scene ends or the game quits.
class FlyingCoins : public Singleton<FlyingCoins>
{
public:
    void Owe(int coins);
    /// Sends that many particles from the emitter to the counter. The emitter needs no attractor or listener of its
    /// own.
    void Launch(ParticleEmitter& emitter, int coins);
    /// Credits all that is owed now, in one write. Coins that are still in the air then pay nothing.
    void Settle();

    int Owed() const { return _owed; }

    // Set by the scene.
    Ref<CoinsScore> _counter;
    /// What the coins fly to.
    Ref<GameObject> _target;
    /// Raised for every coin that is seen to land, for the look of it.
    Event<> _onLanded;

private:
    void OnDestroy() override { CloseAccount(); }
    void OnApplicationQuit() override { CloseAccount(); }

    void Arrive(const ParticleEmitter& from);
    void CloseAccount();

    int _owed = 0;
    bool _closed = false;
    std::vector<Ref<ParticleEmitter>> _emitters;
};
