#pragma once

#include "game/menu/LanguageFollower.h"
#include "ui/Image.h"

/// Shows the logo of the player's language. A language without one keeps the logo that was there.
class LogoSelection : public LanguageFollower
{
public:
    // Set by the scene.
    Ref<Image> _logo;
    Sprite _en, _es, _pt, _it, _fr, _ru, _id, _de;

private:
    void ShowLanguage() override;
};
