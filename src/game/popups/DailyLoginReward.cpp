/*
 * Shows one of three looks for a slot, by comparing its day with the due position.
 */
#include "game/popups/DailyLoginReward.h"

#include "game/player/DataAcces.h"

#include <algorithm>

int DailyLoginReward::DueDay(std::size_t scheduleLength)
{
    // With 7 slots, counts of 0 and 1 give 0, and 9 gives 6. The length must be at least 1, since
    // clamp needs its bounds in order.
    return std::clamp(DataAcces::GetLoginDaysCount(), 1, static_cast<int>(scheduleLength)) - 1;
}

void DailyLoginReward::Start()
{
    const int due = DueDay(Object().Parent()->Children().size());
    GO_Claimed->SetActive(_day < due);
    GO_ToClaim->SetActive(_day == due);
    GO_ToAchieve->SetActive(_day > due);
}
