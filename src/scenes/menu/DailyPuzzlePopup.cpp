/*
 * Builds the daily puzzle popup, with a sticker on rays, the daily strip and two alternative
 * states: an invitation with a start button, or a cheer with a button back. The popup is given the
 * root object of each part, so that it can show the ones that suit the day.
 */
#include "game/popups/PopUpDailyGameMode.h"
#include "scenes/common/GamePopups.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/results/DailyStrip.h"
#include "scenes/widgets/Effects.h"

namespace Scenes
{
PopUpDailyGameMode& AddDailyPuzzlePopup(GameObject& parent)
{
    auto& popup = AddGamePopup<PopUpDailyGameMode>(parent, "DailyPuzzlePopup", 1200, Theme::ORANGE, "dailyGamemode");
    GameObject& window = *popup.tf_Window;

    AddRays(window, Theme::GOLD, {{0, -310}, {520, 520}, Anchor::Top});
    popup._sticker = AddImage(window, "NextSticker", {}, {{0, -310}, {340, 340}, Anchor::Top});

    // Shared by the cheer and the invitation, which would overlap if both were shown.
    const Spot message{{0, -590}, {780, 140}, Anchor::Top};
    GameObject& done = AddObject(window, "Completed", message);
    TextStyle cheer = Theme::Ink(58);
    cheer.color = Theme::GREEN.lip;
    popup._challengeCompleted = done;
    popup._challengeCompletedText = AddLabel(done, "CompletedText", cheer, {{0, 32}, {780, 76}});
    AddText(done, "dailyComeBack", Theme::Muted(40), {{0, -42}, {780, 56}});

    AddDailyStrip(window, {0, -800}, Anchor::Top);

    // The start and back buttons share this place too, so just one of them should be active.
    const Spot wayOn{{0, 142}, {520, 156}, Anchor::Bottom};
    GameObject& offer = AddObject(window, "Offer");
    AddText(offer, "dailyInvitation", Theme::Paragraph(), message);
    Button& start = AddButton(offer, "StartButton", Theme::GREEN, wayOn, "dailyStart").button;
    start.onClick.Add(&popup, &PopUpDailyGameMode::PressStart);
    popup._playDaily = offer;

    Button& back = AddButton(window, "BackButton", Theme::BLUE, wayOn, "dailyBack").button;
    back.onClick.Add(&popup, &PopUpDailyGameMode::Close);
    popup._backDaily = back.Object();
    return popup;
}
} // namespace Scenes
