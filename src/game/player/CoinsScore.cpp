/*
 * Follows the stored coins: each change stops the running count and starts one from the number now
 * on screen. Show records that number in `_shown`, so an interrupted count goes on without a jump.
 */
#include "game/player/CoinsScore.h"

#include "game/player/DataAcces.h"
#include "game/player/Sounds.h"

namespace
{
constexpr int COINS_PER_FRAME = 5;
}

void CoinsScore::AddCoin()
{
    Lettergrid::PlaySound(_coinSFX);
    DataAcces::AddCurrentCoins(1);
}

void CoinsScore::OnEnable()
{
    DataAcces::OnCoinsModified.Add(this, &CoinsScore::UpdateCoins);
    Show(DataAcces::GetCurrentCoins());
}

void CoinsScore::OnDisable()
{
    DataAcces::OnCoinsModified.Remove(this, &CoinsScore::UpdateCoins);
    _counting.Stop();
}

void CoinsScore::UpdateCoins()
{
    _counting.Stop();
    _counting = StartRoutine(ChangeText(_shown, DataAcces::GetCurrentCoins()));
}

Routine CoinsScore::ChangeText(int oldValue, int newValue)
{
    const int step = newValue < oldValue ? -COINS_PER_FRAME : COINS_PER_FRAME;
    // From 10 to 23 it shows 15, 20 and then 23. The difference is taken in 64 bits because two
    // ints can lie further apart than an int can hold.
    for (int value = oldValue; std::abs(std::int64_t{newValue} - value) >= COINS_PER_FRAME;)
    {
        value += step;
        Show(value);
        co_await NextFrame();
    }
    Show(newValue);
}

void CoinsScore::Show(int coins)
{
    _shown = coins;
    _coinsText->SetText(std::to_string(coins));
}
