/*
 * Builds the settings popup from the top down: two switches, the language row, two store buttons,
 * the social links and a footer. The small helpers make the parts, and each control is hooked to a
 * PopupSettings method that does the work. References to what the popup must read or change, such
 * as the toggles, the language name and the version, are stored in its fields. Heights are
 * measured from the top of the window, except for the footer, which hangs from the bottom.
 */
#include "game/popups/PopupSettings.h"
#include "packages/ads/consent/ModifyConsentButton.h"
#include "scenes/common/GamePopups.h"
#include "scenes/menu/MenuPopups.h"
#include "ui/Layout.h"
#include "ui/Toggle.h"

namespace Scenes
{
namespace
{
// The rows lie 164 apart and are 144 high, which leaves a gap of 20. The store buttons and the
// links keep to the same width of 820.
constexpr Vec2 ROW_SIZE{820, 144};

// Works on its own copy, so the style passed in keeps its alignment.
TextStyle FromTheLeft(TextStyle style)
{
    style.align = Align::Start;
    return style;
}

/// A field with a glyph at its left.
GameObject& AddRow(GameObject& window, std::string name, float y, Sprite icon)
{
    GameObject& row = AddBox(window, std::move(name), Theme::Inset(), {{0, y}, ROW_SIZE, Anchor::Top}).Object();
    AddImage(row, "Icon", std::move(icon), {{72, 0}, {76, 76}, Anchor::Left}, Theme::BLUE.bottom);
    return row;
}

// Draws the whole switch in one state. The two states are separate objects, so the toggle can swap
// them without recolouring or moving anything.
GameObject& AddSwitchLook(GameObject& row, bool on)
{
    const Theme::Palette& palette = on ? Theme::GREEN : Theme::SLATE;
    // The colours are swapped against a raised shape, with the darker end of the palette's
    // gradient first, so that the track looks hollow under the knob.
    const Box track{.radius = Theme::ROUND, .fill = {palette.bottom, palette.top}};
    GameObject& look = AddBox(row, on ? "On" : "Off", track, {{-120, 0}, {184, 96}, Anchor::Right}).Object();

    Box knob = Theme::Flat(Theme::WHITE, Theme::ROUND);
    knob.shadowBlur = 8;
    knob.shadowDrop = 4;
    knob.shadowColor = Theme::NIGHT.WithAlpha(0.3f);
    // Mirrors the knob and the mark. When on, the knob is at 44 and the mark at -40; when off, the
    // signs change. The knob's far edge is at 82 of the track's 92, the same margin of 10 that it
    // has above and below.
    const float side = on ? 1 : -1;
    AddBox(look, "Knob", knob, {{44 * side, 0}, {76, 76}});
    AddImage(look, "Mark", on ? "Art/Icons/check" : "Art/Icons/close", {{-40 * side, 0}, {46, 46}});
    return look;
}

Toggle& AddSwitch(GameObject& window, std::string name, float y, Sprite icon, std::string textCode)
{
    GameObject& row = AddRow(window, std::move(name), y, std::move(icon));
    // The text runs from 140 to 580 in the row, between the icon, which ends at 110, and the
    // switch, which begins at 608. A longer text must fit into those 440.
    AddText(row, std::move(textCode), FromTheLeft(Theme::Ink(48)), {{360, 0}, {440, 80}, Anchor::Left});
    // The toggle is made on the row and not on the switch, so the whole row belongs to the
    // control. Both looks are handed over, and no starting value is set here.
    Toggle& toggle = MakeToggle(row);
    toggle.onLook = AddSwitchLook(row, true);
    toggle.offLook = AddSwitchLook(row, false);
    return toggle;
}

void AddLanguageRow(GameObject& window, float y, PopupSettings& popup)
{
    GameObject& row = AddRow(window, "Language", y, "Art/Icons/language");
    const auto addArrow = [&row](std::string name, Sprite icon, float x) -> Button& {
        return AddIconButton(row, std::move(name), Theme::BLUE, std::move(icon), {{x, 0}, {100, 108}, Anchor::Right})
            .button;
    };
    addArrow("PreviousLanguageButton", "Art/Icons/back", -630).onClick.Add(&popup, &PopupSettings::PreviousLanguage);
    addArrow("NextLanguageButton", "Art/Icons/forward", -78).onClick.Add(&popup, &PopupSettings::NextLanguage);
    // The name is centred between the arrows: halfway from -630 to -78 is -354. Its width of 420
    // leaves 16 free at each arrow, so a change to one of these numbers affects the others.
    popup.txt_LanguageName = AddLabel(row, "LanguageName", Theme::Ink(48), {{-354, 0}, {420, 80}, Anchor::Right});
}

void AddStoreButtons(GameObject& window, float y, PopupSettings& popup)
{
    // With a width of 396 at -212 and 212, the pair leaves 28 in the middle and ends at 410 on
    // both sides, in line with the edges of the rows above.
    const TextButton rate = AddButton(window, "SettingsRateButton", Theme::ORANGE, {{-212, y}, {396, 124}, Anchor::Top},
                                      "settingsRate", "Art/Icons/star");
    rate.label.SetFontSize(40);
    rate.button.onClick.Add(&popup, &PopupSettings::Rate);

    const TextButton more = AddButton(window, "MoreGamesButton", Theme::VIOLET, {{212, y}, {396, 124}, Anchor::Top},
                                      "settingsMoreGames", "Art/Icons/grid");
    more.label.SetFontSize(40);
    more.button.onClick.Add(&popup, &PopupSettings::MoreGamesGeneric);
}

void AddLinks(GameObject& window, float y, PopupSettings& popup)
{
    // One entry for each link, so a new one needs only a line here, a text and a method on the
    // popup. The row must still have the width for it.
    const struct
    {
        const char* name;
        const char* textCode;
        const char* icon;
        void (PopupSettings::*open)();
    } links[] = {
        {"FacebookButton", "linkFacebook", "Art/Icons/people", &PopupSettings::Facebook},
        {"TwitterButton", "linkTwitter", "Art/Icons/chat", &PopupSettings::Twitter},
        {"InstagramButton", "linkInstagram", "Art/Icons/camera", &PopupSettings::Instagram},
        {"TikTokButton", "linkTikTok", "Art/Icons/video", &PopupSettings::TikTok},
    };

    GameObject& row = AddObject(window, "Links", {{0, y}, ROW_SIZE, Anchor::Top});
    // Four buttons of 120 with three gaps of 88 take 744 of the 820. The gaps are this wide for
    // the captions: buttons begin 208 apart, and a caption is 196 wide.
    row.Add<RowLayout>(88.0f);
    for (const auto& link : links)
    {
        Button& button = AddIconButton(row, link.name, Theme::BLUE, link.icon, {{0, 0}, {120, 128}}).button;
        button.onClick.Add(&popup, link.open);
        // The caption hangs below its button, from 14 to 62 under the lower edge, yet it is a
        // child of the button and moves with it.
        AddText(button.Object(), link.textCode, Theme::Muted(32), {{0, -38}, {196, 48}, Anchor::Bottom});
    }
}

/// The version and, for a player under GDPR, the way back to the consent form.
void AddFooter(GameObject& window, PopupSettings& popup)
{
    GameObject& footer = AddObject(window, "Footer", {{0, 90}, {ROW_SIZE.x, Theme::TOUCH_TARGET}, Anchor::Bottom});
    // The version of 320, the gap of 40 and the button of 440 make 800, which just fits the row's
    // 820.
    footer.Add<RowLayout>(40.0f);
    GameObject& version = AddObject(footer, "Version", {{0, 0}, {320, 60}});

    TextStyle caption = Theme::Muted(32);
    caption.align = Align::End;
    // The caption is aligned to its end and the number to its start, so they meet at the gap of 12
    // between their boxes, however long either of them is.
    AddText(version, "settingsVersion", caption, {{90, 0}, {180, 48}, Anchor::Left});
    popup.txt_Version =
        AddLabel(version, "Number", FromTheLeft(Theme::Muted(32)), {{-64, 0}, {128, 48}, Anchor::Right});

    const TextButton privacy =
        AddButton(footer, "PrivacyButton", Theme::BLUE, {{0, 0}, {440, 96}}, "consentTitle", "Art/Icons/shield");
    privacy.label.SetFontSize(36);
    privacy.button.Object().Add<Fennrook::ModifyConsentButton>();
}
} // namespace

PopupSettings& AddSettingsPopup(GameObject& parent)
{
    auto& popup = AddGamePopup<PopupSettings>(parent, "SettingsPopup", 1190, Theme::BLUE, "settings");
    // AddGamePopup has already filled in tf_Window, and all the contents go onto that window.
    GameObject& window = *popup.tf_Window;
    // It reports its own screen view, which the popup stack must not repeat.
    popup._screenName.clear();

    // The toggle must be stored before the next line, which reaches it through the field to add
    // the listener.
    popup._toggleSound = AddSwitch(window, "SoundToggle", -196, "Art/Icons/sound", "settingsSound");
    popup._toggleSound->onValueChanged.Add(&popup, &PopupSettings::ToggleSound);
    popup._toggleVibration = AddSwitch(window, "VibrationToggle", -360, "Art/Icons/vibration", "settingsVibration");
    popup._toggleVibration->onValueChanged.Add(&popup, &PopupSettings::ToggleVibration);
    AddLanguageRow(window, -524, popup);

    AddStoreButtons(window, -706, popup);
    AddLinks(window, -892, popup);
    AddFooter(window, popup);
    return popup;
}
} // namespace Scenes
