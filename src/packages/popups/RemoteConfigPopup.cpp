/*
 * Ties a popup to the remote document. Once the document is ready, Register fetches this popup's
 * record and subscribes to the moments named in its conditions. At such a moment
 * AddToShowListIfConditionsMet offers the popup to the manager, and when the popup opens,
 * SendEvent reports the moment that was last set.
 */
#include "packages/popups/RemoteConfigPopup.h"

#include "engine/Log.h"
#include "packages/events/EventManager.h"
#include "packages/popups/RemoteConfigPopupsManager.h"

#include <charconv>

namespace Fennrook
{
namespace
{
using GameMoment = RemoteConfigPopup::GameMoment;

// Must follow the order of GameMoment from none to Count, since NameOf finds a name by position.
constexpr std::string_view MOMENT_NAMES[] = {"none",     "start_app", "game_finish", "back_to_menu",
                                             "after_ad", "before_ad", "Count"};
constexpr GameMoment RAISED_MOMENTS[] = {GameMoment::start_app, GameMoment::game_finish, GameMoment::back_to_menu,
                                         GameMoment::after_ad, GameMoment::before_ad};

std::string_view NameOf(GameMoment moment)
{
    // The enum begins at -1, so the index is shifted by one: start_app is 0 and reads entry 1.
    return MOMENT_NAMES[static_cast<int>(moment) + 1];
}

bool IsNameOrNumber(std::string_view text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number must fill the whole text: "3" passes, while "3x" stops short of the end and fails.
    return (error == std::errc{} && end == text.data() + text.size()) || std::ranges::count(MOMENT_NAMES, text) > 0;
}
} // namespace

void RemoteConfigPopup::Start()
{
    const auto manager = RemoteConfigPopupsManager::Instance();
    if (!manager)
        return;

    _popup->OnOpen.Add(this, &RemoteConfigPopup::SendEvent);
    // The document may arrive before or after this starts, and both cases lead to Register.
    if (manager->isPopUpInfoReady())
        Register();
    else
        manager->OnPopupInfoReady.Add(this, &RemoteConfigPopup::Register);
}

void RemoteConfigPopup::OnDestroy()
{
    // The manager may be gone by now, or may never have added this popup.
    if (const auto manager = RemoteConfigPopupsManager::Instance(); manager && manager->IsAdded(*this))
        manager->Remove(*this);
}

void RemoteConfigPopup::UnsubscribeToEvents()
{
    const auto manager = RemoteConfigPopupsManager::Instance();
    if (!manager)
        return;

    // If the document is still to come, Register would otherwise subscribe to the moments after
    // all.
    manager->OnPopupInfoReady.Remove(this, &RemoteConfigPopup::Register);
    for (const GameMoment moment : RAISED_MOMENTS)
        manager->UnsubscribeToGameMoment(moment, *this);
}

void RemoteConfigPopup::Register()
{
    const auto manager = RemoteConfigPopupsManager::Instance();
    const PopupConfigData* record = manager->ValidatePopup(*this);
    if (!record)
        return;

    conditions = record->anyConditions;
    for (const Conditions& condition : conditions)
        if (!IsNameOrNumber(condition.game_moment))
            Log::Error("[RemoteConfigPopUp] ERROR: 'game_moment' not properly set. Read value: {}",
                       condition.game_moment);
    // Goes through the moments, not the conditions, so two conditions for one moment subscribe
    // only once.
    for (const GameMoment moment : RAISED_MOMENTS)
        if (std::ranges::count(conditions, NameOf(moment), &Conditions::game_moment) > 0)
            manager->SubscribeToGameMoment(moment, *this);
}

void RemoteConfigPopup::AddToShowListIfConditionsMet(GameMoment gameMoment)
{
    const auto manager = RemoteConfigPopupsManager::Instance();
    // The moment and the checks must hold within the same condition, and one such condition is
    // enough.
    const auto holds = [&](const Conditions& condition) {
        return condition.game_moment == NameOf(gameMoment) && manager->CheckConditions(condition);
    };
    // A popup that waits in the queue counts as open too, so it is not offered again.
    if (!_popup->isOpen() && std::ranges::any_of(conditions, holds))
        manager->AddToConditionMetSet(*this);
}

void RemoteConfigPopup::SendEvent()
{
    using Manager = RemoteConfigPopupsManager;
    // Resets the moment even if no event is sent, so a later opening without a new moment reports
    // "none".
    const std::string moment(NameOf(std::exchange(_lastMoment, GameMoment::none)));
    const auto manager = Manager::Instance();
    if (const auto events = EventManager::Instance(); events && manager && manager->sendEvents())
        events->Send(Manager::EVENT_NAME,
                     {{Manager::POPUPID_PARAM_NAME, _popupName}, {Manager::MOMENT_PARAM_NAME, moment}});
}
} // namespace Fennrook
