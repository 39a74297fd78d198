/*
 * Keeps the current index both in memory and in DataAcces. SetBackground updates the two before it
 * raises the event, because listeners ask for the current background while they are being told.
 */
#include "game/player/BackgroundManager.h"

#include "game/player/DataAcces.h"

void BackgroundManager::NextBackground()
{
    // With 3 backgrounds, 0 leads to 1 and 2 leads back to 0.
    SetBackground(_currentIndex + 1 < Count() ? _currentIndex + 1 : 0);
}

void BackgroundManager::SetBackground(int index)
{
    _currentIndex = Clamped(index);
    DataAcces::SetCurrentBackgroundIndex(_currentIndex);
    UpdateListeners();
}

std::optional<int> BackgroundManager::UnlockedBackgroundIndex() const
{
    const auto found = std::ranges::find(_objects, DataAcces::GetCurrentLevel(), &BackgroundObject::_level);
    if (found == _objects.end())
        return std::nullopt;
    return static_cast<int>(found - _objects.begin());
}

bool BackgroundManager::UnlocksBackground(Sprite& sprite) const
{
    const std::optional<int> index = UnlockedBackgroundIndex();
    sprite = index ? GetBackgroundById(*index)._background : Sprite{};
    return index.has_value();
}

void BackgroundManager::Awake()
{
    FirstSingleton::Awake();

    // Read on waking, so that it is there for every listener's Start.
    const int stored = DataAcces::GetCurrentBackgroundIndex();
    // An index outside the list gives the first background here, not the nearer end: with 3 of
    // them, a stored 7 becomes 0.
    _currentIndex = stored == Clamped(stored) ? stored : 0;
}
