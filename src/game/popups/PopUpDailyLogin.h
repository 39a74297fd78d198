#pragma once

#include "game/player/ConsumableType.h"
#include "game/popups/PopUpBehaviour.h"

#include <vector>

class Label;

struct DailyLoginRewardType
{
    ::ConsumableType ConsumableType = ::ConsumableType::coin;
    int Quantity = 0;
};

/// The login calendar. One claim pays the latest day's reward and settles every day before it.
class PopUpDailyLogin : public PopUpBehaviour
{
public:
    void ClaimReward();

    // Set by the scene.
    /// Not empty.
    std::vector<DailyLoginRewardType> _RewardsByDay;
    std::vector<Ref<Label>> _dayTexts;

private:
    void Start() override;
    void ShowCaptions();
};
