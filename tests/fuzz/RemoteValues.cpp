// One JSON text as the remote value of every key, read by the game's own managers.
#include "fuzz/FuzzApp.h"
#include "game/menu/RemoteMoreGames.h"
#include "game/powerups/RemoteConfigPowerUpsPrices.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/popups/RemoteConfigPopupsManager.h"
#include "platform/Url.h"
#include "scenes/launch/Managers.h"
#include "ui/Canvas.h"

#include <algorithm>

using namespace Fennrook;

namespace
{
// The scene that is loaded once the managers run: a popup with the canvas and raycaster it refers
// to, and a RemoteConfigPopup that knows it by the name "rate".
void BuildMenu(GameObject& root)
{
    GameObject& object = root.AddChild("Popup");
    auto& popup = object.Add<Popup>();
    popup._canvas = object.Add<Canvas>();
    popup._raycaster = object.Add<Raycaster>();
    auto& remote = object.Add<RemoteConfigPopup>();
    remote._popup = popup;
    remote._popupName = "rate";
}
} // namespace

// Few results are compared here. Beyond the explicit checks, a run passes when no component
// throws, which the log sink of FuzzApp turns into a crash.
void Fuzz(std::string_view input)
{
    FuzzApp app({{"Splash", Scenes::AddManagers}, {"Menu", BuildMenu}});
    app.resources.texts["Texts"] = "code,English\nHello,Hello";
    // The values are set before the first step, so the managers of "Splash" find them when they
    // start.
    for (const char* key : {"AdSettings", "PowerUps_config", "json_android", "popups"})
        app.remoteConfig.values[key] = input;
    // There is no instance until the scene has added its managers, hence the null check before the
    // status.
    const auto adsHaveStarted = [] {
        const auto ads = AdsManager::Instance();
        return ads && ads->initializationStatus() != InitializationStatus::NONE;
    };
    Require(app.RunUntil(adsHaveStarted, 1), "the ads start whatever their settings");

    // The result is dropped: it is enough that reading the prices comes back from any text.
    RemoteConfigPowerUpsPrices::Read();

    SceneManager::Load("Menu");
    app.Step();
    auto& promotion = app.Add<RemoteMoreGames>();
    promotion.imgJuego = app.Add<Image>();
    promotion.m_defaultCrossPromoLink_Android = "https://default.test";
    app.Step(2);

    promotion.ClickBoton();
    // Also holds when the click opened nothing, since all_of is true for an empty list.
    Require(std::ranges::all_of(app.device.openedUrls, Platform::IsOpenableUrl), "only a safe link is opened");

    // The instance is used without a null check, so the popups manager must still be there after
    // "Menu" was loaded.
    const auto popups = RemoteConfigPopupsManager::Instance();
    popups->GameFinished(3);
    popups->BackToMenu();
    app.clock.Advance(600);
    app.Step();
    popups->BeforeInterstitial();
    app.Step();
}
