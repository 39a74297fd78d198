/*
 * Builds the loading scene: the managers come first, then the object that carries the launch
 * settings and the loader, then the screen with its background, title and turning spinner, and
 * last the exit panel.
 */
#include "game/menu/GameLoader.h"
#include "game/menu/LaunchSettings.h"
#include "game/menu/RotateUI.h"
#include "scenes/Scenes.h"
#include "scenes/common/Background.h"
#include "scenes/common/ExitWindow.h"
#include "scenes/common/SceneManagers.h"
#include "scenes/launch/Managers.h"
#include "scenes/menu/Title.h"
#include "scenes/widgets/Widgets.h"

void Scenes::BuildLoader(GameObject& root)
{
    AddManagers(root);

    GameObject& loader = root.AddChild("Loader");
    loader.Add<LaunchSettings>();
    loader.Add<GameLoader>();

    // The background and the logo are the menu's, so that the menu seems to grow out of this screen.
    AddBackgrounds(loader);
    GameObject& screen = AddLayer(root, "Screen", 0);
    AddBackground(screen);
    GameObject& playArea = AddPlayArea(screen);
    AddTitle(playArea);

    // Inside the pill the spinner ends 162 left of the middle and the text's box starts at 151, so
    // they stay 11 apart.
    GameObject& pill = AddBox(playArea, "Loading", Theme::Pill(), {{0, -440}, {560, 136}}).Object();
    Image& spinner = AddImage(pill, "Spinner", "Art/Effects/spinner", {{76, 0}, {84, 84}, Anchor::Left});
    spinner.Object().Add<RotateUI>()._fullCircleDuration = 1;
    AddText(pill, "loading", Theme::Light(52), {{44, 0}, {390, 80}});

    AddExitPanel(root);
}
