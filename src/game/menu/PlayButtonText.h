#pragma once

#include "game/menu/LanguageFollower.h"

/// Writes the level to play next on its object's label: "Level 48".
class PlayButtonText : public LanguageFollower
{
public:
    // Set by the scene.
    std::string _id = "level";

private:
    void ShowLanguage() override;
};
