#pragma once

#include "engine/Event.h"
#include "game/player/BackgroundObject.h"
#include "packages/foundation/Singleton.h"

#include <optional>
#include <vector>

/// Holds the backgrounds and the player's present one, which is kept between runs.
class BackgroundManager : public FirstSingleton<BackgroundManager>
{
public:
    static inline Event<> OnBackgroundChanged;

    const BackgroundObject& GetCurrentBackground() const { return GetBackgroundById(_currentIndex); }
    /// An index outside the list gives the nearer end of it.
    const BackgroundObject& GetBackgroundById(int index) const { return _objects.at(Clamped(index)); }

    /// Goes on to the next background, or from the last to the first.
    void NextBackground();
    void SetBackground(int index);
    void UpdateListeners() const { OnBackgroundChanged.Raise(); }

    /// The first background that unlocks at exactly the player's level.
    std::optional<int> UnlockedBackgroundIndex() const;
    /// Whether there is such a background. `sprite` becomes its picture, or none.
    bool UnlocksBackground(Sprite& sprite) const;

    // Set by the scene.
    /// In the order of their levels.
    std::vector<BackgroundObject> _objects;

private:
    void Awake() override;
    int Count() const { return static_cast<int>(_objects.size()); }
    int Clamped(int index) const { return std::max(std::min(index, Count() - 1), 0); }

    int _currentIndex = 0;
};
