#pragma once

#include "engine/Component.h"

/// The base of a component that shows something in the player's language: at start, and again on every change of
/// language while it is enabled.
class LanguageFollower : public Component
{
    void Start() override { ShowLanguage(); }
    void OnEnable() override;
    void OnDisable() override;

    virtual void ShowLanguage() = 0;
};
