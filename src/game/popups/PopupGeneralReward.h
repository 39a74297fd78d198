#pragma once

#include "game/player/ConsumableType.h"
#include "ui/Animator.h"
#include "ui/Image.h"
#include "ui/Label.h"

/// Shows one reward and grants it exactly once: when it is claimed, by its button or the back key, or else when its
/// scene ends or the game quits. It is made from a template, lies above all popups and is no part of their stack.
class PopupGeneralReward : public Component
{
public:
    /// `OnClose`, which may be empty, runs when the claimed popup goes away.
    void Init(ConsumableType rewardType, int quantity, std::function<void()> OnClose = {});
    void ClaimReward();

    // Set by the scene.
    Ref<GameObject> GO_CoinIcon;
    Ref<GameObject> GO_BombIcon;
    Ref<GameObject> GO_FanIcon;
    /// The hint.
    Ref<GameObject> GO_BulbIcon;
    /// Has an image.
    Ref<GameObject> GO_Sticker;
    /// Its parent is hidden for a sticker.
    Ref<Label> txt_quantity;
    /// Gets the trigger "exit" on the claim.
    Ref<Animator> _animator;

private:
    void Awake() override;
    void OnDestroy() override { Grant(); }
    void OnApplicationQuit() override { Grant(); }

    void Grant();
    void Close();

    ConsumableType _rewardType = ConsumableType::coin;
    int _quantity = 0;
    std::function<void()> _OnClose;
    bool _owed = false;
};
