/*
 * Builds the strip of days with the sticker they lead to. Each day is a tile with three looks
 * stacked in it: plain, active and completed. The panel receives them in parallel lists and shows
 * a day's state by switching objects on or off, so the lists must be filled in the order of the
 * days.
 */
#include "scenes/results/DailyStrip.h"

#include "engine/Tweens.h"
#include "game/results/WinLedger.h"
#include "scenes/common/RewardPopup.h"
#include "ui/Animator.h"

namespace Scenes
{
namespace
{
constexpr float MARGIN = 18;
// The tiles are 120 by 192. Five of them, 8 apart, end at 650, and the sticker begins at 658 of
// the strip's 840, so there is no room for a sixth.
constexpr Vec2 TILE_SIZE{120, DAILY_STRIP_SIZE.y - 2 * MARGIN};
constexpr float TILE_PITCH = TILE_SIZE.x + 8;
constexpr float TILE_RADIUS = 24;

// Used for the plain and the active name alike, so the text stays in place when the look changes.
const Spot NAME{{0, -56}, {TILE_SIZE.x - 8, 92}, Anchor::Top};
const Spot SOCKET{{0, 50}, {68, 68}, Anchor::Bottom};

TextStyle NameStyle(TextStyle style)
{
    style.lineHeight = 1.12f;
    return style;
}

void AddDay(GameObject& strip, DailyProgressPanel& panel, int index)
{
    // The centre measured from the strip's left edge: 78 for the first day, 206 for the second and
    // 590 for the fifth.
    const Vec2 centre{MARGIN + TILE_SIZE.x / 2 + TILE_PITCH * static_cast<float>(index), 0};
    GameObject& tile =
        AddBox(strip, "Day", Theme::Flat(Theme::PAPER, TILE_RADIUS), {centre, TILE_SIZE, Anchor::Left}).Object();
    panel._days.emplace_back(AddLabel(tile, "Name", NameStyle(Theme::Muted(36)), NAME));
    AddBox(tile, "Socket", Theme::Flat(Theme::INSET, Theme::ROUND), SOCKET);

    const Box raised{.radius = TILE_RADIUS,
                     .fill = {Theme::ORANGE.top, Theme::ORANGE.bottom},
                     .lip = 6,
                     .lipColor = Theme::ORANGE.lip};
    // Covers the whole tile, including the plain name and the empty socket, and so carries its own
    // name and star.
    GameObject& active = AddBox(tile, "Active", raised, Inside()).Object();
    panel._days2.emplace_back(AddLabel(active, "Name", NameStyle(Theme::Light(36)), NAME));
    AddImage(active, "Star", "Art/Icons/star", SOCKET);
    active.SetActive(false);
    panel._activeDays.emplace_back(active);

    // A child of the tile and not of the active look, so it can be shown with or without that one.
    GameObject& done = AddBox(tile, "Completed", Theme::Flat(Theme::PAPER, Theme::ROUND), SOCKET).Object();
    // At 78 across it is 10 larger than the socket, and covers the edge of whatever is there.
    done.SetSize(SOCKET.size + 10.0f);
    AddImage(done, "Check", "Art/Marks/check", Inside(2, 2));
    done.Add<Animator>().DefineEntry([&done] { return TweenScale(done, 1, 0.3f).From(0.0f).SetEase(Ease::OutBack); });
    done.SetActive(false);
    panel._completedDays.emplace_back(done);
}
} // namespace

DailyProgressPanel& AddDailyStrip(GameObject& parent, Vec2 position, Anchors anchors)
{
    GameObject& strip = AddBox(parent, "DailyStrip", Theme::Inset(), {position, DAILY_STRIP_SIZE, anchors}).Object();
    auto& panel = strip.Add<DailyProgressPanel>();
    for (int day = 0; day < WinLedger::DAYS_PER_STICKER; ++day)
        AddDay(strip, panel, day);
    panel._badgeImage = AddImage(strip, "Sticker", {}, {{-96, 0}, {172, 172}, Anchor::Right});
    panel.GO_PopupGeneralReward = RewardPopupTemplate();
    return panel;
}
} // namespace Scenes
