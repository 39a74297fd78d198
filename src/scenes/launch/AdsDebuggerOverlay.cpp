/*
 * Supplies a template for the ads debugging overlay: a translucent panel with a log and four
 * buttons, and a tab above it. The AdsDebugger goes on the overlay's root first, because the log
 * label is then handed to it and the clear button is bound to it. The panel and the tab both hang
 * in a resized safe area on a layer of their own.
 */
#include "scenes/launch/AdsDebuggerOverlay.h"

#include "packages/ads/core/debugger/AdsDebugger.h"
#include "packages/ads/core/debugger/DebugButtons.h"
#include "packages/ads/core/debugger/SafeAreaResizer.h"
#include "scenes/widgets/Buttons.h"
#include "ui/Canvas.h"
#include "ui/Layout.h"

using namespace Fennrook;

namespace Scenes
{
namespace
{
constexpr float MARGIN = 20;
constexpr Vec2 PANEL_SIZE{1040, 800};
/// Clear of the screens' top bars.
constexpr float PANEL_TOP = 190;
constexpr Vec2 BUTTON_SIZE{490, Theme::TOUCH_TARGET};
// Two rows of buttons and the gap between them.
constexpr float BUTTONS_HEIGHT = 2 * BUTTON_SIZE.y + MARGIN;

Label& AddLog(GameObject& panel)
{
    // The three margins lie above the log, between it and the buttons, and below the buttons.
    const float height = PANEL_SIZE.y - BUTTONS_HEIGHT - 3 * MARGIN;
    GameObject& view =
        AddObject(panel, "LogView", {{0, -MARGIN - height / 2}, {PANEL_SIZE.x - 3 * MARGIN, height}, Anchor::Top});
    // Cuts off the older lines, which run out over the top because the text is not shrunk to fit.
    view.Add<Clip>();
    // Set from the bottom, so that the newest lines are the ones in view.
    return AddLabel(
        view, "Log",
        {.size = 32, .align = Align::Start, .verticalAlign = Align::End, .wrap = true, .shrinkToFit = false}, Inside());
}

void AddTestingButtons(GameObject& panel, AdsDebugger& debugger)
{
    GameObject& grid =
        AddObject(panel, "Buttons", {{0, MARGIN + BUTTONS_HEIGHT / 2}, {PANEL_SIZE.x, BUTTONS_HEIGHT}, Anchor::Bottom});
    grid.Add<GridLayout>(2, BUTTON_SIZE, Vec2{MARGIN});
    const auto add = [&grid](std::string name, const Theme::Palette& palette, std::string textCode) -> Button& {
        return AddButton(grid, std::move(name), palette, {.size = BUTTON_SIZE}, std::move(textCode)).button;
    };

    // The grid takes the buttons in the order they are made. Three are handed to a component each,
    // and the last is bound straight to the debugger.
    grid.Add<DEBUG::RemoveAdsButton>().button = add("RemoveAdsButton", Theme::RED, "adsDebugRemove");
    grid.Add<DEBUG::RestoreAdsButton>().button = add("RestoreAdsButton", Theme::BLUE, "adsDebugRestore");
    grid.Add<DEBUG::ShowInterstitialButton>().button = add("ShowInterstitialButton", Theme::ORANGE, "adsDebugShow");
    add("ClearLogButton", Theme::VIOLET, "adsDebugClear").onClick.Add(&debugger, &AdsDebugger::ClearDebug);
}

GameObject& BuildOverlay(GameObject& overlay)
{
    overlay.Fill();
    auto& debugger = overlay.Add<AdsDebugger>();
    GameObject& safeArea = AddObject(AddLayer(overlay, "DebuggerLayer", SortingOrder::DEBUGGER), "SafeArea");
    safeArea.Add<SafeAreaResizer>();

    GameObject& panel = AddBox(safeArea, "DebuggerPanel", Theme::Flat(Theme::NIGHT.WithAlpha(0.88f), 32),
                               {{0, -PANEL_TOP - PANEL_SIZE.y / 2}, PANEL_SIZE, Anchor::Top})
                            .Object();
    debugger.m_debugTexts = AddLog(panel);
    AddTestingButtons(panel, debugger);

    // A child of the safe area and not of the panel, so that it is still there to bring a folded
    // panel back. The panel starts open.
    AddButton(safeArea, "DebuggerButton", Theme::VIOLET, {{0, -100}, {240, BUTTON_SIZE.y}, Anchor::Top}, "adsDebugLog")
        .button.onClick.Add(&panel, [&panel] { panel.SetActive(!panel.IsActive()); });
    return overlay;
}
} // namespace

Template<> AdsDebuggerOverlay()
{
    // Passes the function on without calling it: the overlay is built when the template is used.
    return {"AdsManagerDebugger", BuildOverlay};
}
} // namespace Scenes
