#pragma once

#include "ui/Button.h"

// Buttons that send the player out of the game. Each tells the ads manager first, so that no app-open ad greets the
// return.
namespace Fennrook
{
/// Opens a web address.
class LinkButton : public Component
{
public:
    // Set by the scene.
    Ref<Button> button;
    std::string url;

private:
    void Awake() override { button->onClick.Add(this, &LinkButton::OnClick); }
    void OnClick();
};

/// Starts the rating flow.
class RateButton : public Component
{
public:
    // Set by the scene.
    Ref<Button> button;

private:
    void Awake() override { button->onClick.Add(this, &RateButton::ClickRate); }
    void ClickRate();
};
} // namespace Fennrook
