/*
 * Animates one step of the coin streak. Run shows the stored progress, then fills the bar one step
 * ahead of it, and the ledger catches up only when the fill has ended. Short of the target that is
 * all; at the target the full bar rests for half a second before it empties and the coins fly.
 */
#include "game/results/CoinStreakPanel.h"

#include "engine/Tweens.h"
#include "game/player/DataAcces.h"
#include "game/player/FlyingCoins.h"
#include "game/player/Sounds.h"
#include "game/results/WinLedger.h"
#include "ui/Image.h"
#include "ui/Label.h"

Routine CoinStreakPanel::Run()
{
    ReadStreak();
    _coinsFill->SetFill(Fraction());
    Object().SetActive(true);
    TweenScale(Object(), 1, 0.25f).From(0.0f).SetEase(Ease::OutBack);
    co_await RealSeconds(0.75f);

    // The cap keeps the count within the target: of 5, a stored 2 becomes 3, and a stored 5 stays
    // 5.
    _coinsProgress = std::min(_coinsProgress, _coinsTarget - 1) + 1;
    Lettergrid::PlaySound(_progressSFX);
    TweenFill(*_coinsFill, Fraction(), 0.5f).SetEase(Ease::Linear).OnComplete(this, &CoinStreakPanel::EndFill);
}

void CoinStreakPanel::EndFill()
{
    ShowCount();
    if (_coinsProgress < _coinsTarget)
        _ledger->AdvanceStreak();
    else
        CallAfter(0.5f, &CoinStreakPanel::CompleteCoinsProgress);
}

void CoinStreakPanel::CompleteCoinsProgress()
{
    _ledger->AdvanceStreak();
    // Must follow AdvanceStreak, or the panel would show the old count and target again.
    ReadStreak();
    TweenFill(*_coinsFill, 0, 0.25f);
    FlyingCoins::Instance()->Launch(*_coinsParticles, _ledger->_coinsPerStreak);
}

void CoinStreakPanel::ReadStreak()
{
    _coinsProgress = DataAcces::GetCurrentCoinsProgress();
    _coinsTarget = DataAcces::GetCurrentCoinsProgressTarget();
    ShowCount();
}

void CoinStreakPanel::ShowCount()
{
    _coinsText->SetText(std::to_string(_coinsProgress) + " / " + std::to_string(_coinsTarget));
}
