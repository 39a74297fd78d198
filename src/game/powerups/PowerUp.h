#pragma once

#include "game/powerups/BoardEffects.h"
#include "ui/Image.h"
#include "ui/Label.h"

/// A paid button below the board. A press spends a charge, or else coins, and plays an overlay before the effect. A
/// player who has neither is offered an ad: for the effect itself on the newest button, and for coins on the others.
class PowerUp : public Component
{
public:
    void Press();
    /// Carries the power-up out, free of charge.
    void Effect();
    void EnablePress() { _canPress = true; }

    int GetAvailableUses() const { return _baseUses; }
    bool BuyAvailable() const;
    /// A negative price is ignored: it would pay the player.
    void SetPrice(int price);
    /// Makes this the most recently unlocked button.
    void SetLastPowerUp() { _lastPowerUp = true; }

    /// Shows the badge of whatever the next press would spend.
    void UpdateInfo();

    // Set by the scene.
    /// Its parent is the charge badge.
    Ref<Label> _amountText;
    Ref<Label> _priceText;
    Ref<GameObject> _priceObj;
    Ref<GameObject> _adObj;
    /// Greyed while the price is out of reach.
    Ref<Image> _powerUpBG;
    Ref<Image> _powerUpIcon;
    Ref<Image> _priceBG;
    Ref<Image> _priceIcon;
    /// Gets the trigger "Close" after `_animationLength` seconds.
    Template<Animator> _animation;
    float _animationLength = 1;
    AudioClip _soundEffect;
    Ref<BoardEffects> _board;
    int _price = 50;

protected:
    /// What tells the power-ups apart outside the board.
    struct Kind
    {
        const char* analyticsName;
        int (*getStock)();
        void (*setStock)(int);
    };

    static constexpr float REST_SECONDS = 1;

    explicit PowerUp(const Kind& kind) : _kind(kind) {}

private:
    virtual bool IsAvailable() const = 0;
    /// Acts on the board and sees to it that EnablePress follows. False when there was nothing left to act on.
    virtual bool Apply() = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    /// Takes a charge, or else the price. False when the player has neither.
    bool Pay();
    Routine TriggerAnimation();

    Kind _kind;
    int _baseUses = 3;
    bool _canPress = true;
    bool _lastPowerUp = false;
};
