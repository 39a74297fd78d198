#pragma once

#include "game/popups/PopUpBehaviour.h"

class Label;
class Toggle;

/// The settings window: sound, vibration, language, the version, rating, and links to the publisher's pages.
class PopupSettings : public PopUpBehaviour
{
public:
    /// These two bring the stored switch into line with its toggle.
    void ToggleSound();
    void ToggleVibration();

    void PreviousLanguage();
    void NextLanguage();
    void Rate();

    void MoreGamesGeneric();
    void Facebook();
    void Twitter();
    void Instagram();
    void TikTok();

    /// `button_screen` is the button's name and the screen's, joined by a hyphen.
    void FirebaseButtonTapEvent(const std::string& button_screen);

    // Set by the scene.
    Ref<Label> txt_LanguageName;
    Ref<Label> txt_Version;
    Ref<Toggle> _toggleSound;
    Ref<Toggle> _toggleVibration;

private:
    void Start() override { RefreshVisuals(); }
    void OpenAnimation() override;

    void RefreshVisuals();
    void OpenLink(const std::string& button_screen, const std::string& address);
};
