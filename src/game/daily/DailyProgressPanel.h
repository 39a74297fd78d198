#pragma once

#include "engine/GameObject.h"

class Image;
class Label;
class PopupGeneralReward;
class WinLedger;

/// The strip of five days that leads to the next sticker. By itself it only shows the stored progress.
class DailyProgressPanel : public Component
{
public:
    /// Marks the day that `win` owes. When that earns a sticker, it ends only after the player has claimed it.
    Routine ProgressDaily(Ref<WinLedger> win);
    /// Lets ProgressDaily end, and shows the sticker that was earned.
    void ContinueFinish();

    // Set by the scene.
    /// One entry a day in each of the four.
    std::vector<Ref<GameObject>> _completedDays;
    std::vector<Ref<GameObject>> _activeDays;
    std::vector<Ref<Label>> _days;
    std::vector<Ref<Label>> _days2;
    Ref<Image> _badgeImage;
    Template<PopupGeneralReward> GO_PopupGeneralReward;

private:
    void Awake() override;
    void Start() override;
    void NameDays();

    int _actualProgress = 0;
    bool _continue = false;
};
