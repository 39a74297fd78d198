#pragma once

#include "ui/Label.h"

/// One card of the secret-words book.
class SecretWord : public Component
{
public:
    /// Shows the word as blanks, but for one random letter that is neither its first nor its last.
    void SetWord(const std::string& word);
    void RevealWord(Color color);

    const std::string& WordHidden() const { return _wordHidden; }
    bool Revealed() const { return _revealed; }

    // Set by the scene.
    Ref<Label> _word;

private:
    std::string _wordHidden;
    bool _revealed = false;
};
