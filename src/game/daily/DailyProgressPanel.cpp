/*
 * Shows the stored daily progress on the strip and, after a win, plays the step to the next day.
 * ProgressDaily waits on _continue, which ContinueFinish sets when the reward popup calls back.
 * The caller's routine can thus wait for the claim simply by awaiting ProgressDaily.
 */
#include "game/daily/DailyProgressPanel.h"

#include "game/analytics/FirebaseEvents.h"
#include "game/player/DataAcces.h"
#include "game/player/StickersManager.h"
#include "game/popups/PopupGeneralReward.h"
#include "game/results/WinLedger.h"
#include "packages/localization/Localization.h"
#include "ui/Image.h"
#include "ui/Label.h"

using Fennrook::Localization;

void DailyProgressPanel::Awake()
{
    // A stored progress of 2 lights the completed marks of indexes 0 and 1 and the active mark of
    // index 2. at() throws if the progress lies outside the lists.
    _actualProgress = DataAcces::GetCurrentDailyProgress();
    for (int day = 0; day < _actualProgress; ++day)
        _completedDays.at(day)->SetActive(true);
    _activeDays.at(_actualProgress)->SetActive(true);

    NameDays();
    Localization::Instance()->OnChangeLanguage.Add(this, &DailyProgressPanel::NameDays);
}

void DailyProgressPanel::Start()
{
    _badgeImage->SetSprite(StickersManager::Instance()->GetGoalSticker());
}

void DailyProgressPanel::NameDays()
{
    const std::string day = Localization::Instance()->GetText("day");
    for (std::size_t i = 0; i < _days.size(); ++i)
    {
        const std::string name = day + "\n" + std::to_string(i + 1);
        _days[i]->SetText(name);
        _days2.at(i)->SetText(name);
    }
}

Routine DailyProgressPanel::ProgressDaily(Ref<WinLedger> win)
{
    co_await RealSeconds(1);
    // The old value is the index of the day just completed; the increment then moves past it.
    _completedDays.at(_actualProgress++)->SetActive(true);
    // Without a sticker to claim there is no popup to wait for, so the routine ends here.
    if (!win->MarkDay())
        co_return;

    Instantiate(GO_PopupGeneralReward)
        .Init(ConsumableType::sticker, 0, Bind(this, &DailyProgressPanel::ContinueFinish));
    if (const auto events = FirebaseEvents::Instance())
        events->complete_daily();
    // The result screen holds its buttons back until the sticker has been seen.
    co_await Until([this] { return _continue; });
}

void DailyProgressPanel::ContinueFinish()
{
    _continue = true;
    _badgeImage->SetSprite(StickersManager::Instance()->GetLastSticker());
}
