/*
 * Puts the logo into an area anchored at 0.74 of the height and gives it a LogoSelection with one
 * picture for each of eight languages.
 */
#include "scenes/menu/Title.h"

#include "game/menu/LogoSelection.h"
#include "scenes/widgets/Widgets.h"

namespace Scenes
{
Title AddTitle(GameObject& playArea)
{
    constexpr Vec2 UPPER_QUARTER{0.5f, 0.74f};
    GameObject& area = AddObject(playArea, "TitleArea", {{0, 0}, {960, 520}, {UPPER_QUARTER, UPPER_QUARTER}});
    // The English picture is there from the start, so the logo isn't blank before another one is
    // set.
    Image& logo = AddImage(area, "Logo", "Art/Logo/English", Inside());

    auto& selection = logo.Object().Add<LogoSelection>();
    selection._logo = logo;
    selection._en = "Art/Logo/English";
    selection._es = "Art/Logo/Spanish";
    selection._pt = "Art/Logo/Portuguese";
    selection._it = "Art/Logo/Italian";
    selection._fr = "Art/Logo/French";
    selection._ru = "Art/Logo/Russian";
    selection._id = "Art/Logo/Indonesian";
    selection._de = "Art/Logo/German";
    return {area, logo.Object()};
}
} // namespace Scenes
