#pragma once

#include "engine/GameObject.h"
#include "rules/Ranks.h"
#include "ui/Sprite.h"

class CanvasGroup;
class Image;
class Label;
class ParticleEmitter;
class WinLedger;

/// The score and the rank on the result screen.
class ScorePanel : public Component
{
public:
    /// Shows the stored score and its rank, from which all counting goes on.
    void ShowStoredScore();
    /// Counts the level's points in one by one, shows a new rank if they reach one, and only then stores them.
    Routine CountUp(int points);
    /// Shows and stores the point for one secret word, and then a new rank if it reaches one.
    Routine AddSecretWordPoint();

    /// Reports the first rank threshold that lies between the two scores. False if there is none.
    bool ProcessScore(int oldScore, int newScore) const;
    Routine UpgradesRank();

    // Set by the scene.
    Ref<WinLedger> _ledger;
    std::vector<int> _scoreSteps{Rules::RANK_THRESHOLDS.begin(), Rules::RANK_THRESHOLDS.end()};
    /// One more than there are steps.
    std::vector<Sprite> _ranks;
    Ref<CanvasGroup> _scoreArrows;
    Ref<Label> _progressText;
    Ref<Label> _progressCategoryText;
    Ref<Image> _rank;
    Ref<ParticleEmitter> _rankParticles;

private:
    int ScoreWith(int points) const;
    void ShowScore(int score);
    void ShowRank();

    int _score = 0;
};
