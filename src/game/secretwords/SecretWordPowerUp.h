#pragma once

#include "engine/AudioSource.h"
#include "game/secretwords/SecretWord.h"
#include "packages/foundation/Singleton.h"
#include "ui/Animator.h"
#include "ui/Canvas.h"
#include "ui/Image.h"

#include <map>
#include <vector>

/// The book of a board's secret words: a card for each, a counter of those left, and a celebration of the last.
class SecretWordPowerUp : public Singleton<SecretWordPowerUp>
{
public:
    /// Adds a masked card. False, and no change, when the word has one already.
    bool SetSecretWords(const std::string& word);
    /// The number of the board's secret words, found or not.
    int SecretWordsToFind() const { return _secretWordsToFind; }
    void SecretWordsToFind(int count) { _secretWordsToFind = count; }

    /// Unmasks the word's card in that colour. A word without a masked card is ignored.
    void RevealSecretWord(const std::string& word, Color color);
    /// The words found, in the order of their finding.
    const std::vector<std::string>& GetWords() const { return _revealedSecretWords; }
    int GetSecretsWordsFound() const { return static_cast<int>(_revealedSecretWords.size()); }

    /// The celebration.
    void TriggerAnimation();

    /// Opens only while the board is active.
    void ShowPanel();
    void HidePanel();

    // Set by the scene.
    Ref<Label> _secretWordsCounter;
    Ref<Image> _secretWordsCounterFill;
    Ref<GameObject> _secretWordsCompleted;
    Template<SecretWord> _secretWord;
    Ref<GameObject> _secretWordParent;
    Ref<CanvasGroup> _panelGroup;
    Ref<GameObject> _panelWindow;
    /// Its animator is on its root, and has the trigger "Close".
    Template<Animator> _animation;
    float _animationLength = 0;
    AudioClip _openBook;
    AudioClip _secretWordsClip;

private:
    std::map<std::string, Ref<SecretWord>> _secretWordDic;
    std::vector<std::string> _revealedSecretWords;
    int _secretWordsToFind = 0;
    bool _panelOpen = false;
    Tween _panelMotion;
};
