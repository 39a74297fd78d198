/*
 * Derives the album from one stored number, the count of completed cycles: looks below that index
 * are earned, the others are still ahead. No result is kept here, so a new badge shows at the next
 * call.
 */
#include "game/player/StickersManager.h"

#include "game/player/DataAcces.h"

namespace
{
int EarnedOf(const std::vector<Sprite>& looks)
{
    // With 12 badges and 10 looks this gives 10, so the ranges built from it end within the list.
    return std::min(DataAcces::GetCurrentBadges(), static_cast<int>(looks.size()));
}

Sprite At(const std::vector<Sprite>& looks, int index)
{
    return index >= 0 && index < std::ssize(looks) ? looks[index] : Sprite{};
}

std::vector<Sprite> Unearned(const std::vector<Sprite>& looks)
{
    return {looks.begin() + EarnedOf(looks), looks.end()};
}
} // namespace

Sprite StickersManager::GetCurrentSticker() const
{
    return At(_stickersLocked, DataAcces::GetCurrentBadges());
}

Sprite StickersManager::GetGoalSticker() const
{
    const Sprite next = GetCurrentSticker();
    return next ? next : GetLastSticker();
}

Sprite StickersManager::GetLastSticker() const
{
    // With nothing earned the index is -1, which At answers with an empty sprite.
    return GetSticker(EarnedOf(_stickers) - 1);
}

Sprite StickersManager::GetSticker(int index) const
{
    return At(_stickers, index);
}

std::vector<Sprite> StickersManager::GetUnlockedSticker() const
{
    return {_stickers.begin(), _stickers.begin() + EarnedOf(_stickers)};
}

std::vector<Sprite> StickersManager::GetEmptySticker() const
{
    return Unearned(_stickersEmpty);
}

std::vector<Sprite> StickersManager::GetLockedSticker() const
{
    return Unearned(_stickersLocked);
}
