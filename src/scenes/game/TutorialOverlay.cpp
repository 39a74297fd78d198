/*
 * Builds the overlay that explains a new power-up: a dimmed screen, a spotlight in a copy of the
 * bottom row, and a speech box above it. It starts inactive, and TutorialPowerUps receives the
 * parts along with the texts and positions for each power-up.
 */
#include "scenes/game/TutorialOverlay.h"

#include "scenes/game/GameLayout.h"
#include "scenes/widgets/Buttons.h"

namespace Scenes
{
namespace
{
constexpr Spot MESSAGE{{0, 390}, {800, 420}};

GameObject& AddSpotlight(GameObject& row)
{
    Box light = Theme::Flat(Theme::PAPER, Theme::ROUND);
    light.outline = 8;
    light.outlineColor = Theme::GOLD;
    return AddBox(row, "Spotlight", light, {}).Object();
}
} // namespace

void AddTutorialOverlay(GameObject& root, TutorialPowerUps& tutorial)
{
    GameObject& overlay = AddLayer(root, "TutorialOverlay", GameLayout::TUTORIAL_ORDER);
    overlay.SetActive(false);
    tutorial._group = overlay.Add<CanvasGroup>();
    // The whole screen is one button, so a tap anywhere on it ends the explanation.
    MakeButton(overlay).onClick.Add(&tutorial, &TutorialPowerUps::HideTutorial);
    AddDimmer(overlay, 0.78f).SetRaycastTarget(true);

    // Uses the same spot as the real bottom row, so that positions from RowPlace fit here too.
    GameObject& row = AddObject(overlay, "Row", GameLayout::BOTTOM_ROW);
    tutorial._mask = AddSpotlight(row);

    GameObject& speech = AddObject(row, "Speech");
    speech.Add<CanvasGroup>();
    GameObject& message = AddBox(speech, "Message", Theme::Card(), MESSAGE).Object();
    tutorial._message = message;
    AddRibbon(message, Theme::VIOLET, {{0, 0}, {620, 124}, Anchor::Top}, "tutorialTitle");
    TextStyle explanation = Theme::Ink(48);
    explanation.wrap = true;
    tutorial._locText =
        AddLabel(message, "Explanation", explanation, {{0, 15}, {710, 210}}).Object().Add<Fennrook::SetText>();
    AddText(message, "tutorialContinue", Theme::Muted(36), {{0, 66}, {700, 56}, Anchor::Bottom});

    // Entries 1, 2 and 3 of these lists belong to the hint, the fan and the bomb, and the
    // positions set below follow the same order.
    tutorial._textKeys = {"", "tipHint", "tipFan", "tipBomb"};
    tutorial._messagePosX = {0, 0, 70, 110};
    // The row's places run one ahead of these indices, because the book has place 0: the hint is 1
    // here but stands in place 2. Entry 0 is left as it was.
    for (int powerUp = 1; powerUp < std::ssize(tutorial._posX); ++powerUp)
        tutorial._posX[powerUp] = GameLayout::RowPlace(powerUp + 1).position.x;
}
} // namespace Scenes
