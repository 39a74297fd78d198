#pragma once

#include "engine/AudioSource.h"
#include "ui/Label.h"

/// The coin counter: shows the player's coins and counts toward every new amount.
class CoinsScore : public Component
{
public:
    /// One flying coin has arrived: it chimes and is the player's.
    void AddCoin();

    // Set by the scene.
    Ref<Label> _coinsText;
    AudioClip _coinSFX;

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateCoins();
    Routine ChangeText(int oldValue, int newValue);
    void Show(int coins);

    int _shown = 0;
    RoutineHandle _counting;
};
