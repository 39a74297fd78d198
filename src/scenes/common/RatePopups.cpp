/*
 * Builds one rating window for two kinds of popup. AddRateWindow makes the window and returns the
 * popup with its two buttons, not yet connected. AddRateReminder connects them to methods of its
 * popup class, while AddRemoteRatePopup uses a plain popup and hands the buttons to a RatePopup
 * component on the same object.
 */
#include "scenes/common/RatePopups.h"

#include "packages/rate/RatePopup.h"
#include "scenes/common/GamePopups.h"

namespace Scenes
{
namespace
{
// Refers to the popup and its buttons without owning them, so it can be dropped once they are
// connected.
template <class T>
struct RateWindow
{
    T& popup;
    Button& rate;
    Button& decline;
};

void AddStars(GameObject& window)
{
    GameObject& stars = AddBox(window, "Stars", Theme::Inset(), {{0, -260}, {800, 260}, Anchor::Top}).Object();
    // An arch, the middle star highest and largest.
    for (const float place : {-2.0f, 2.0f, -1.0f, 1.0f, 0.0f})
    {
        // Place 2 gives x = 308 - 12 = 296, y = 16 - 44 = -28 and a side of 170 - 48 = 122; place
        // 1 gives 151, 5 and 146. Negative places mirror x. The loop runs from the outer stars
        // inwards, so the middle one is added last.
        const Spot spot{{place * 154 - place * std::abs(place) * 3, 16 - place * place * 11},
                        Vec2{170 - std::abs(place) * 24}};
        // The stars lean opposite ways on the two sides, from 16 at the far left to -16 at the far
        // right.
        AddImage(stars, "Star", "Art/Items/star", spot).Object().SetRotation(-8 * place);
    }
}

template <class T>
RateWindow<T> AddRateWindow(GameObject& parent, std::string name)
{
    T& popup = AddGamePopup<T>(parent, std::move(name), 1000, Theme::VIOLET, "rateTitle");
    GameObject& window = *popup.tf_Window;
    KeepClearOfBanner(popup);
    AddStars(window);
    AddText(window, "rateMessage", Theme::Paragraph(), {{0, -510}, {780, 190}, Anchor::Top});

    Button& rate =
        AddButton(window, "RateButton", Theme::GREEN, {{0, 280}, {600, 160}, Anchor::Bottom}, "rateAccept").button;
    Button& decline = AddBlankButton(window, "DeclineButton", Theme::Flat(Theme::INSET, Theme::ROUND),
                                     {{0, 112}, {600, 104}, Anchor::Bottom});
    AddText(*decline.content, "rateNever", Theme::Muted(40), Inside(36, 8));
    return {popup, rate, decline};
}
} // namespace

PopUpRateReminder& AddRateReminder(GameObject& parent)
{
    const auto window = AddRateWindow<PopUpRateReminder>(parent, "RateReminderPopup");
    window.rate.onClick.Add(&window.popup, &PopUpRateReminder::Rate);
    window.decline.onClick.Add(&window.popup, &PopUpRateReminder::DontShowAnymore);
    return window.popup;
}

void AddRemoteRatePopup(GameObject& parent)
{
    const auto window = AddRateWindow<PopUpBehaviour>(parent, "RatePopup");
    // It comes uninvited, so it waits for whatever the player is looking at.
    window.popup._enqueuePriority = 0;

    auto& remote = window.popup.Object().Add<Fennrook::RatePopup>();
    remote._popup = window.popup;
    remote._popupName = "rate";
    remote.rateButton = window.rate;
    remote.notShowAgainButton = window.decline;
}
} // namespace Scenes
