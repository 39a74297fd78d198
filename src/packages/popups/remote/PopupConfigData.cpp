/*
 * Turns the JSON text into records that can be looked up by popup name. Parse walks the "popups"
 * array, ReadPopup takes each entry's name and its "anyConditions", and ReadConditions fills one
 * set of conditions. Records keep the order of the document, which decides between two of the same
 * name.
 */
#include "packages/popups/remote/PopupConfigData.h"

#include "packages/foundation/RemoteJson.h"

#include <algorithm>

namespace Fennrook
{
namespace
{
Conditions ReadConditions(RemoteJson json)
{
    // Starts with -1 in every number, which leaves that part out of the test.
    Conditions conditions;
    // A moment given as a number is never offered, but is no reason to refuse the other records.
    if (json.HasNumber("game_moment"))
        conditions.game_moment = "none";
    else
        json.Get("game_moment", conditions.game_moment);
    json.Get("session_count", conditions.session_count);
    json.Get("session_step", conditions.session_step);
    json.Get("time_minutes", conditions.time_minutes);
    json.Get("games_played", conditions.games_played);
    json.Get("games_step", conditions.games_step);
    return conditions;
}

PopupConfigData ReadPopup(RemoteJson json)
{
    PopupConfigData popup;
    json.Get("name", popup.name);
    for (const RemoteJson& conditions : json.Items("anyConditions"))
        popup.anyConditions.push_back(ReadConditions(conditions));
    return popup;
}
} // namespace

std::optional<PopupConfigDataContainer> PopupConfigDataContainer::Parse(std::string_view text)
{
    return RemoteJson::Read<PopupConfigDataContainer>(text, [](RemoteJson json, PopupConfigDataContainer& document) {
        for (const RemoteJson& popup : json.Items("popups"))
            document.popups.push_back(ReadPopup(popup));
    });
}

const PopupConfigData* PopupConfigDataContainer::Find(std::string_view name) const
{
    const auto found = std::ranges::find(popups, name, &PopupConfigData::name);
    // Points into `popups`, so the result is valid only until that vector is changed or the
    // container is assigned anew.
    return found == popups.end() ? nullptr : &*found;
}
} // namespace Fennrook
