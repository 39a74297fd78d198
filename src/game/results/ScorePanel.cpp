/*
 * Shows the score and the rank and lets them climb as rewards come in. ShowStoredScore has to run
 * first, as it loads _score, from which CountUp and AddSecretWordPoint go on. The shown score
 * lives here, while storing is left to the ledger.
 */
#include "game/results/ScorePanel.h"

#include "engine/Tweens.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/player/DataAcces.h"
#include "game/results/WinLedger.h"
#include "packages/localization/Localization.h"
#include "rules/SaturatedSum.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ParticleEmitter.h"

void ScorePanel::ShowStoredScore()
{
    ShowScore(DataAcces::GetCurrentScore());
    ShowRank();
}

Routine ScorePanel::CountUp(int points)
{
    TweenFade(*_scoreArrows, 1, 0.1f);
    co_await RealSeconds(0.1f);

    // The saturated sum stops at the limit instead of overflowing, so the loop below has a target
    // it can reach.
    const int target = ScoreWith(points);
    // Asked before counting, because the loop moves _score up to the target and no threshold would
    // then lie between the two.
    const bool upgrades = ProcessScore(_score, target);
    while (_score < target)
    {
        ShowScore(_score + 1);
        co_await RealSeconds(0.1f);
    }
    if (upgrades)
        co_await UpgradesRank();
    else
        co_await RealSeconds(0.25f);

    TweenFade(*_scoreArrows, 0, 0.1f);
    // If the scene ends before this, the ledger stores the points when it settles.
    _ledger->StorePoints();
    co_await RealSeconds(0.25f);
    PunchScale(_progressText->Object(), 0.5f, 1, 2, 0.2f);
}

Routine ScorePanel::AddSecretWordPoint()
{
    // ShowScore overwrites _score, so the old value is kept for the threshold check.
    const int before = _score;
    ShowScore(ScoreWith(1));
    _ledger->StoreSecretWordPoint();
    if (ProcessScore(before, _score))
        co_await UpgradesRank();
}

bool ScorePanel::ProcessScore(int oldScore, int newScore) const
{
    const std::optional<int> threshold = Rules::FirstThresholdCrossed(oldScore, newScore, _scoreSteps);
    if (const auto events = FirebaseEvents::Instance(); events && threshold)
        events->globalpoints_tier(*threshold);
    return threshold.has_value();
}

Routine ScorePanel::UpgradesRank()
{
    co_await RealSeconds(0.25f);
    _rankParticles->Play();
    PunchScale(_rank->Object(), 0.2f, 1, 1, 1);
    co_await RealSeconds(0.5f);
    ShowRank();
    co_await RealSeconds(1);
    _rankParticles->Stop();
}

int ScorePanel::ScoreWith(int points) const
{
    return Rules::SaturatedSum(_score, points);
}

void ScorePanel::ShowScore(int score)
{
    _score = score;
    _progressText->SetText(std::to_string(score));
}

void ScorePanel::ShowRank()
{
    const int rank = Rules::RankOf(_score, _scoreSteps);
    // Throws if the rank has no sprite, hence the need for one more sprite than there are steps.
    _rank->SetSprite(_ranks.at(rank));
    _progressCategoryText->SetText(Fennrook::Localization::Instance()->GetText("rank" + std::to_string(rank)));
}
