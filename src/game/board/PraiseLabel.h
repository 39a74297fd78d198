#pragma once

#include "engine/Tween.h"
#include "ui/Label.h"

#include <vector>

/// The message that pops up when a word is found, stays a while and shrinks away.
class PraiseLabel : public Component
{
public:
    /// Shows the level's next praise.
    void ShowNiceWord();
    void ShowSecretWord();

    // Set by the scene.
    Ref<Label> _niceWordsText;
    std::vector<Gradient> _niceWordsColors;
    std::string _secretWordId = "secretWord";
    /// The praises' text codes are this and a number from 0.
    std::string _niceWordsId = "niceWord";
    float _niceWordsShownTime = 2;

private:
    Tween PopIn(const std::string& textCode);
    void ScheduleClose();
    void ChangeGradient();

    int _niceWordsCounter = 0;
    int _lastNiceWordsGradient = -1;
    Tween _close;
};
