/*
 * Gives each power-up its analytics name, its stock accessors and its effect, and settles when its
 * button may be pressed again. Hint and fan unlock after a fixed rest; the bomb unlocks at the end
 * of TriggerBombs, while its arriving particles step through the targets in MarkToken.
 */
#include "game/powerups/PowerUps.h"

#include "engine/Random.h"
#include "game/player/DataAcces.h"
#include "game/player/Sounds.h"

using Lettergrid::PlaySound;

Hints::Hints() : PowerUp({"clue", DataAcces::GetCurrentHints, DataAcces::SetCurrentHints}) {}

bool Hints::Apply()
{
    PlaySound(_soundEffect);
    _board->ShowHint();
    CallAfter(REST_SECONDS, &PowerUp::EnablePress);
    return true;
}

Fan::Fan() : PowerUp({"fan", DataAcces::GetCurrentFans, DataAcces::SetCurrentFans}) {}

bool Fan::Apply()
{
    PlaySound(_soundEffect);
    StartRoutine(_board->WindTokens());
    _windParticles->Play();
    // The wind lasts 2 seconds and this rest 1, so for the second in between it is WindAvailable
    // that still refuses a press.
    CallAfter(REST_SECONDS, &PowerUp::EnablePress);
    return true;
}

Bomb::Bomb() : PowerUp({"bomb", DataAcces::GetCurrentBombs, DataAcces::SetCurrentBombs}) {}

bool Bomb::Apply()
{
    _targetTokens = _board->BombWord();
    // The button may stay locked then: the pool never fills again.
    if (!_targetTokens.front())
        return false;
    // MarkToken uses this as its index, so it must be back at 0 before the first particle flies.
    _tokensMarked = 0;
    StartRoutine(TriggerBombs());
    return true;
}

Routine Bomb::TriggerBombs()
{
    // Targets are filled from the front, so the first null ends the throw: two words send two
    // particles.
    for (std::size_t i = 0; i < _particles.size() && _targetTokens.at(i); ++i)
    {
        _particles[i]->SetAttractor(_targetTokens[i]->Object());
        _particles[i]->Play();
        co_await RealSeconds(Random().Range(0.1f, 0.25f));
    }
    co_await RealSeconds(REST_SECONDS);
    // With three targets this comes 1.3 to 1.75 seconds after the first launch; BombAvailable
    // refuses until the board's own 3 seconds are over.
    EnablePress();
}

void Bomb::MarkToken()
{
    // Bombs that are in the air when the scene ends arrive as it is taken down.
    if (!IsActiveAndEnabled())
        return;
    PlaySound(_soundEffect);
    _board->ShakeBoard();
    _targetTokens.at(_tokensMarked++)->Bomb();
}
