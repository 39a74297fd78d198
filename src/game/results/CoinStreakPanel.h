#pragma once

#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class Image;
class Label;
class ParticleEmitter;
class WinLedger;

/// The result screen's bar of levels won toward the next purse of coins.
class CoinStreakPanel : public Component
{
public:
    /// Brings the panel in and adds this level. It ends as the bar begins to fill; the rest runs by itself.
    Routine Run();

    // Set by the scene.
    Ref<WinLedger> _ledger;
    Ref<Image> _coinsFill;
    Ref<Label> _coinsText;
    Ref<ParticleEmitter> _coinsParticles;
    AudioClip _progressSFX;

private:
    void EndFill();
    void CompleteCoinsProgress();
    void ReadStreak();
    void ShowCount();
    float Fraction() const { return static_cast<float>(_coinsProgress) / static_cast<float>(_coinsTarget); }

    int _coinsProgress = 0;
    int _coinsTarget = 1;
};
