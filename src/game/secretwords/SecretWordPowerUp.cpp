/*
 * Keeps a card for each secret word and unmasks it when the word is found, counting down to a
 * celebration. _secretWordDic finds the card, and _revealedSecretWords records the finds for the
 * result screen. The number to find is set from outside and has to be in place before the first
 * reveal, since counter, fill and celebration are worked out from it.
 */
#include "game/secretwords/SecretWordPowerUp.h"

#include "engine/Tweens.h"
#include "game/board/Board.h"
#include "game/player/Sounds.h"

using Lettergrid::PlaySound;

namespace
{
constexpr float PANEL_SECONDS = 0.25f;
}

bool SecretWordPowerUp::SetSecretWords(const std::string& word)
{
    if (_secretWordDic.contains(word))
        return false;
    SecretWord& card = Instantiate(_secretWord, *_secretWordParent);
    card.SetWord(word);
    _secretWordDic[word] = card;
    // While cards are being added, the counter simply shows how many there are.
    _secretWordsCounter->SetText(std::to_string(_secretWordDic.size()));
    return true;
}

void SecretWordPowerUp::RevealSecretWord(const std::string& word, Color color)
{
    const auto card = _secretWordDic.find(word);
    if (card == _secretWordDic.end() || card->second->Revealed())
        return;
    card->second->RevealWord(color);
    _revealedSecretWords.push_back(word);

    // The word is already in the list, so it is included. With four to find, the first leaves 3 on
    // the counter and fills a quarter.
    const int found = GetSecretsWordsFound();
    _secretWordsCounter->SetText(std::to_string(_secretWordsToFind - found));
    PunchScale(_secretWordsCounter->Object(), 0.4f, 0.5f, 1, 1);
    TweenFill(*_secretWordsCounterFill, static_cast<float>(found) / static_cast<float>(_secretWordsToFind), 0.5f);
    if (found == _secretWordsToFind)
        CallAfter(0.5f, &SecretWordPowerUp::TriggerAnimation);
}

void SecretWordPowerUp::TriggerAnimation()
{
    _secretWordsCompleted->SetActive(true);
    _secretWordsCounter->SetText("");
    PlaySound(_secretWordsClip);

    Animator& overlay = Instantiate(_animation);
    // The overlay gets its full length, then 0.7 seconds to close before it is destroyed.
    overlay.CallAfter(_animationLength, [&overlay] {
        overlay.SetTrigger("Close");
        overlay.CallAfter(0.7f, [&overlay] { overlay.Object().Destroy(); });
    });
}

void SecretWordPowerUp::ShowPanel()
{
    // The board is checked first, so a refused call does not mark the panel as open. The exchange
    // turns a second call into a no-op.
    if (!Board::Instance()->IsGameActive() || std::exchange(_panelOpen, true))
        return;
    PlaySound(_openBook);
    _panelGroup->Object().SetActive(true);
    _panelGroup->SetBlocksRaycasts(true);
    _panelWindow->SetScale(0);

    // A closing motion still under way would otherwise finish and switch the reopened panel off.
    _panelMotion.Kill();
    _panelMotion = Sequence(*this)
                       .Append(TweenFade(*_panelGroup, 1, PANEL_SECONDS).SetEase(Ease::OutBack))
                       .Append(TweenScale(*_panelWindow, 1, PANEL_SECONDS))
                       .OnComplete(this, [this] { _panelGroup->SetInteractable(true); });
}

void SecretWordPowerUp::HidePanel()
{
    if (!std::exchange(_panelOpen, false))
        return;
    // The controls stop responding at once, but the group goes on catching taps until it has
    // faded, so none reach what lies beneath.
    _panelGroup->SetInteractable(false);
    PlaySound(_openBook);

    _panelMotion.Kill();
    _panelMotion = Sequence(*this)
                       .Append(TweenScale(*_panelWindow, 0, PANEL_SECONDS).SetEase(Ease::InBack))
                       .Append(TweenFade(*_panelGroup, 0, PANEL_SECONDS))
                       .OnComplete(this, [this] {
                           _panelGroup->SetBlocksRaycasts(false);
                           _panelGroup->Object().SetActive(false);
                       });
}
