#pragma once

#include "game/powerups/PowerUp.h"
#include "ui/ParticleEmitter.h"

/// Marks the first letter of one word.
class Hints : public PowerUp
{
public:
    Hints();

private:
    bool IsAvailable() const override { return _board->GetHintsCount() > 0; }
    bool Apply() override;
};

/// Blows away half of the letters that belong to no word.
class Fan : public PowerUp
{
public:
    Fan();

    // Set by the scene.
    Ref<ParticleEmitter> _windParticles;

private:
    bool IsAvailable() const override { return _board->WindAvailable(); }
    bool Apply() override;
};

/// Throws a bomb at the first letter of each of up to three words.
class Bomb : public PowerUp
{
public:
    Bomb();

    /// For the arrival of each particle: blasts the next target.
    void MarkToken();

    // Set by the scene.
    /// One for each target, sending one particle. All fly equally long, so that they arrive in order.
    std::vector<Ref<ParticleEmitter>> _particles;

private:
    bool IsAvailable() const override { return _board->BombAvailable(); }
    bool Apply() override;
    Routine TriggerBombs();

    BoardEffects::BombTargets _targetTokens;
    std::size_t _tokensMarked = 0;
};
