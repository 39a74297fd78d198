#pragma once

#include "engine/GameObject.h"

/// One day's slot in the login calendar. The slots are the only children of their parent, one for each reward.
class DailyLoginReward : public Component
{
public:
    /// The position, from 0, of the reward that is due in a schedule of that length: past its end, the last again.
    static int DueDay(std::size_t scheduleLength);

    // Set by the scene.
    /// From 0.
    int _day = 0;
    Ref<GameObject> GO_Claimed;
    Ref<GameObject> GO_ToClaim;
    Ref<GameObject> GO_ToAchieve;

private:
    void Start() override;
};
