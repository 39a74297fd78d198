/*
 * Captions the calendar and pays out its claim. The reward is picked with the same DueDay that the
 * slots use, so the list of rewards must be as long as the row of slots for the payout to match
 * the slot marked as due.
 */
#include "game/popups/PopUpDailyLogin.h"

#include "game/analytics/FirebaseEvents.h"
#include "game/player/DataAcces.h"
#include "game/popups/DailyLoginReward.h"
#include "game/popups/PopUpManager_Lettergrid.h"
#include "packages/localization/Localization.h"
#include "ui/Label.h"

#include <fmt/core.h>

using Fennrook::Localization;

void PopUpDailyLogin::Start()
{
    ShowCaptions();
    Localization::Instance()->OnChangeLanguage.Add(this, &PopUpDailyLogin::ShowCaptions);
}

void PopUpDailyLogin::ShowCaptions()
{
    const std::string day = Localization::Instance()->GetText("day");
    for (std::size_t i = 0; i < _dayTexts.size(); ++i)
        _dayTexts[i]->SetText(fmt::format("{} {}", day, i + 1));
}

void PopUpDailyLogin::ClaimReward()
{
    FirebaseEvents::Instance()->button_tap("claimDailyLoginReward-popUpDailyLogin");

    // With 7 rewards and 9 login days this is 6, the last reward.
    const auto due = static_cast<std::size_t>(DailyLoginReward::DueDay(_RewardsByDay.size()));
    const DailyLoginRewardType& reward = _RewardsByDay.at(due);
    PopUpManager_Lettergrid::Instance()->ShowPopupGeneralReward(reward.ConsumableType, reward.Quantity);

    const int days = DataAcces::GetLoginDaysCount();
    // Records the full count, 9 in that case, not the capped position.
    DataAcces::SetLastLoginRewardClaimed(days);
    FirebaseEvents::Instance()->daily_login(days);
    Close();
}
