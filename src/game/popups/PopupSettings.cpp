/*
 * Keeps the settings widgets in step with the stored state. The sound, vibration and language
 * handlers change AudioManager or Localization and then call RefreshVisuals, which rereads
 * everything from there instead of trusting what the widgets show. Rating and the links report the
 * tap first and then act.
 */
#include "game/popups/PopupSettings.h"

#include "engine/Application.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/player/AudioManager.h"
#include "game/popups/RateNativo.h"
#include "packages/localization/Localization.h"
#include "platform/AppConfig.h"
#include "platform/Device.h"
#include "ui/Label.h"
#include "ui/Toggle.h"

using Fennrook::Localization;

void PopupSettings::OpenAnimation()
{
    if (const auto events = FirebaseEvents::Instance())
        events->ScreenView(FirebaseEvents::SceneView::Settings, "MainActivity");
    PopUpBehaviour::OpenAnimation();
}

void PopupSettings::RefreshVisuals()
{
    const auto audio = AudioManager::Instance();
    _toggleSound->SetOn(audio->IsSoundOn());
    _toggleVibration->SetOn(audio->IsVibrationOn());

    const auto localization = Localization::Instance();
    // The language's string form serves as a text key, so the label is looked up again after each
    // language change.
    txt_LanguageName->SetText(localization->GetText(ToString(localization->language())));
    txt_Version->SetText(Services().config.version);
}

void PopupSettings::ToggleSound()
{
    const auto audio = AudioManager::Instance();
    // RefreshVisuals sets the toggle too, and if that calls back here, equal states end it. With
    // sound on and the toggle switched off, the states differ, the sound is stored as off, and a
    // call from the refresh finds both off and returns.
    if (_toggleSound->IsOn() == audio->IsSoundOn())
        return;
    audio->ActiveSound(_toggleSound->IsOn());
    RefreshVisuals();
}

void PopupSettings::ToggleVibration()
{
    const auto audio = AudioManager::Instance();
    // The same guard against a change that comes from RefreshVisuals and not from the player.
    if (_toggleVibration->IsOn() == audio->IsVibrationOn())
        return;
    audio->ActiveVibration(_toggleVibration->IsOn());
    RefreshVisuals();
}

void PopupSettings::PreviousLanguage()
{
    Localization::Instance()->PrevLanguage();
    RefreshVisuals();
}

void PopupSettings::NextLanguage()
{
    Localization::Instance()->NextLanguage();
    RefreshVisuals();
}

void PopupSettings::Rate()
{
    FirebaseButtonTapEvent("rate-settings");
    RateNativo::Instance()->RateFrom("settings");
    // RateNativo runs the review routine on itself, so closing this popup does not cut it short.
    Close();
}

void PopupSettings::MoreGamesGeneric()
{
    OpenLink("moreGames-settings", Services().config.links.moreGames);
}

void PopupSettings::Facebook()
{
    OpenLink("facebook-settings", Services().config.links.facebook);
}

void PopupSettings::Twitter()
{
    OpenLink("twitter-settings", Services().config.links.twitter);
}

void PopupSettings::Instagram()
{
    OpenLink("instagram-settings", Services().config.links.instagram);
}

void PopupSettings::TikTok()
{
    OpenLink("tiktok-settings", Services().config.links.tiktok);
}

void PopupSettings::FirebaseButtonTapEvent(const std::string& button_screen)
{
    FirebaseEvents::Instance()->button_tap(button_screen);
}

void PopupSettings::OpenLink(const std::string& button_screen, const std::string& address)
{
    // The tap is reported before the address opens, because opening it can put the game in the
    // background.
    FirebaseButtonTapEvent(button_screen);
    Services().device.OpenUrl(address);
}
