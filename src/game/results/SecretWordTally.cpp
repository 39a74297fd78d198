/*
 * Makes a slot for each secret word, ticks slots off one by one for the words found, and
 * celebrates a full set. Slots are filled from the first on, so the second word found marks the
 * second slot. Points are stored by way of the score panel and coins by way of the ledger.
 */
#include "game/results/SecretWordTally.h"

#include "engine/Tweens.h"
#include "game/analytics/FirebaseEvents.h"
#include "game/player/FlyingCoins.h"
#include "game/player/Sounds.h"
#include "game/results/ScorePanel.h"
#include "game/results/WinLedger.h"
#include "ui/Label.h"

// The words are taken by value, so the coroutine owns them across its waits.
Routine SecretWordTally::Run(std::vector<std::string> found, int total)
{
    co_await ShowSlots(total);

    for (std::size_t i = 0; i < found.size(); ++i)
    {
        co_await RealSeconds(0.25f);
        TweenScale(*_secretWords.at(i)->_foundMark, 1, 0.1f).SetEase(Ease::OutBack);
        _secretWordText->Object().SetActive(true);
        _secretWordText->SetText(found[i]);
        Lettergrid::PlaySound(_secretWordsClip);
        co_await _score->AddSecretWordPoint();
    }

    // On a board without secret words both counts are 0 and would match, hence the check for an
    // empty list.
    if (!found.empty() && std::ssize(found) == total)
        co_await Celebrate();
    co_await RealSeconds(0.5f);
}

Routine SecretWordTally::ShowSlots(int total)
{
    for (int i = 0; i < total; ++i)
        _secretWords.emplace_back(Instantiate(_slot, *_slotsParent));
    _slotsParent->SetActive(total > 0);
    _noneNote->SetActive(total == 0);

    Object().SetActive(true);
    TweenScale(Object(), 1, 0.25f).From(0.0f).SetEase(Ease::OutBack);
    co_await RealSeconds(0.25f);

    for (const Ref<TallySlot>& slot : _secretWords)
    {
        TweenScale(slot->Object(), 1, 0.1f).SetEase(Ease::OutBack);
        co_await RealSeconds(0.15f);
    }
    co_await RealSeconds(0.25f);
}

Routine SecretWordTally::Celebrate()
{
    co_await RealSeconds(0.25f);
    Lettergrid::PlaySound(_allSecretWordsFoundClip);
    if (const auto events = FirebaseEvents::Instance())
        events->all_secretwords(static_cast<int>(_secretWords.size()));

    // The whole sum is handed over before any coins fly. With three words at 5 coins each, 15 are
    // owed and each slot launches 5.
    _ledger->PaySecretWords();
    for (const Ref<TallySlot>& slot : _secretWords)
    {
        PunchScale(slot->Object(), 0.5f, 0.15f, 10, 1);
        FlyingCoins::Instance()->Launch(*slot->_coins, _ledger->_coinsPerSecretWord);
    }
    co_await RealSeconds(1);
}
