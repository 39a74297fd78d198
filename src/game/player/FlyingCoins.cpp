#include "game/player/FlyingCoins.h"

#include "game/player/DataAcces.h"

void FlyingCoins::Owe(int coins)
{
    _owed += std::max(coins, 0);
    // Others wind up at the end of the scene too, and may do so after this component has.
    if (_closed)
        Settle();
}

void FlyingCoins::Launch(ParticleEmitter& emitter, int coins)
{
    if (std::ranges::find(_emitters, &emitter, &Ref<ParticleEmitter>::Get) == _emitters.end())
    {
        _emitters.emplace_back(emitter);
        emitter.onArrived.Add(this, [this, &emitter] { Arrive(emitter); });
    }
    emitter.SetAttractor(_target);
    emitter.Emit(coins);
}

void FlyingCoins::Settle()
{
    if (_owed > 0)
        DataAcces::AddCurrentCoins(std::exchange(_owed, 0));
}

void FlyingCoins::Arrive(const ParticleEmitter& from)
{
    if (_owed == 0)
        return;
    --_owed;

    // An emitter that goes away drops all its coins at once, which must not sound as one loud crash.
    if (!from.IsActiveAndEnabled())
    {
        DataAcces::AddCurrentCoins(1);
        return;
    }
    _counter->AddCoin();
    _onLanded.Raise();
}

void FlyingCoins::CloseAccount()
{
    _closed = true;
    Settle();
}
