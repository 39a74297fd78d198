#pragma once

#include "engine/Component.h"
#include "game/player/GameMode.h"

/// What a won board still owes the player.
///
/// The result screen takes the steps one by one, as it shows them. Each is stored at most once, and a step that this
/// win does not owe does nothing. Whatever is left when the scene ends or the game quits is stored then, in one save.
class WinLedger : public Component
{
public:
    struct Win
    {
        GameMode mode = GameMode::Normal;
        int points = 0;
        int secretWords = 0;
        int secretWordsFound = 0;
    };

    static constexpr int DAYS_PER_STICKER = 5;

    /// A scene has one win: later calls are ignored.
    void Open(const Win& win);
    /// Secret words count only once the player has met them.
    bool CountsSecretWords() const { return _countsSecretWords; }

    void AdvanceLevel();
    void StorePoints();
    void StoreSecretWordPoint();
    /// Hands the coins for finding every secret word over to FlyingCoins.
    void PaySecretWords();
    /// Adds this level to the coin streak. If that completes it, the next one begins and the coins are handed over.
    void AdvanceStreak();
    /// Marks today as done. True if that completed the cycle and earned a sticker.
    bool MarkDay();

    // Set by the scene.
    int _coinsPerStreak = 25;
    int _coinsPerSecretWord = 5;

private:
    struct Owed
    {
        bool level = false;
        int points = 0;
        int secretWordPoints = 0;
        int secretWordCoins = 0;
        bool streak = false;
        bool day = false;
    };

    // Not OnDestroy: by then the emitters have dropped their coins, each with a save of its own.
    void OnDisable() override { Settle(); }
    void OnApplicationQuit() override { Settle(); }
    void Settle();

    bool _opened = false;
    bool _countsSecretWords = false;
    Owed _owed;
};
