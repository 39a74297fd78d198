#pragma once

#include "engine/Component.h"

#include <string>

namespace Fennrook
{
/// Keeps the label of its object showing one text code in the current language. The two characters `\n` in a text
/// become a line break.
class SetText : public Component
{
public:
    explicit SetText(std::string code = {}) : textCode(std::move(code)) {}

    const std::string& GetTextCode() const { return textCode; }
    /// Shows the text at once. An empty code leaves the label as it is.
    void SetTextCode(std::string code);

    // Set by the scene.
    std::string textCode;

protected:
    virtual void ApplyText(std::string text);

private:
    void Start() override;
    void ShowText();
};

/// A SetText with fixed, untranslated text on either side.
class ExtendedSetText : public SetText
{
public:
    using SetText::SetText;

    // Set by the scene.
    std::string _prefixText;
    std::string _suffixText;

protected:
    void ApplyText(std::string text) override { SetText::ApplyText(_prefixText + text + _suffixText); }
};
} // namespace Fennrook
