#pragma once

#include "packages/foundation/Singleton.h"
#include "ui/Sprite.h"

#include <vector>

/// The sticker album: one sticker is earned with each completed cycle of daily puzzles. Where there is no sticker to
/// give, the answer is an empty sprite.
class StickersManager : public FirstSingleton<StickersManager>
{
public:
    /// The next one to earn, in its locked look.
    Sprite GetCurrentSticker() const;
    /// The one that the present cycle leads to: the next, or with the album full the last one again.
    Sprite GetGoalSticker() const;
    /// The one earned last.
    Sprite GetLastSticker() const;
    Sprite GetSticker(int index) const;

    /// Those that are earned, in order.
    std::vector<Sprite> GetUnlockedSticker() const;
    /// Those still to earn, as empty slots and in their locked looks.
    std::vector<Sprite> GetEmptySticker() const;
    std::vector<Sprite> GetLockedSticker() const;

    // Set by the scene.
    /// The three looks of each sticker, in the order in which they are earned.
    std::vector<Sprite> _stickers;
    std::vector<Sprite> _stickersLocked;
    std::vector<Sprite> _stickersEmpty;
};
