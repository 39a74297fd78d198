#pragma once

#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class Label;
class ParticleEmitter;
class ScorePanel;
class WinLedger;

/// The place of one secret word in the tally. It and its mark begin at scale 0.
class TallySlot : public Component
{
public:
    // Set by the scene.
    Ref<GameObject> _foundMark;
    Ref<ParticleEmitter> _coins;
};

/// The result screen's panel that ticks off the secret words, scores each, and pays coins for the full set.
class SecretWordTally : public Component
{
public:
    /// Brings the panel in and goes through `found`, out of the board's `total` secret words.
    Routine Run(std::vector<std::string> found, int total);

    // Set by the scene.
    Ref<WinLedger> _ledger;
    Ref<ScorePanel> _score;
    /// One slot is made for each secret word, however many there are.
    Template<TallySlot> _slot;
    Ref<GameObject> _slotsParent;
    /// Shown in place of the slots on a board without secret words.
    Ref<GameObject> _noneNote;
    /// Inactive until the first word.
    Ref<Label> _secretWordText;
    AudioClip _secretWordsClip;
    AudioClip _allSecretWordsFoundClip;

private:
    Routine ShowSlots(int total);
    Routine Celebrate();

    std::vector<Ref<TallySlot>> _secretWords;
};
