/*
 * Looks up the text code and puts the result into the object's label: at the start, when the
 * language event is raised and when the code is set.
 */
#include "packages/localization/SetText.h"

#include "packages/localization/Localization.h"
#include "ui/Label.h"

namespace Fennrook
{
namespace
{
void Unescape(std::string& text, std::string_view sequence, char letter)
{
    // The search resumes at the letter just written, so the replacement must never contain the
    // sequence itself.
    for (std::size_t at = 0; (at = text.find(sequence, at)) != text.npos;)
        text.replace(at, sequence.size(), 1, letter);
}
} // namespace

void SetText::Start()
{
    ShowText();
    Localization::Instance()->OnChangeLanguage.Add(this, &SetText::ShowText);
}

void SetText::SetTextCode(std::string code)
{
    textCode = std::move(code);
    ShowText();
}

void SetText::ShowText()
{
    if (!textCode.empty())
        ApplyText(Localization::Instance()->GetText(textCode));
}

void SetText::ApplyText(std::string text)
{
    Unescape(text, "\\n", '\n');
    Unescape(text, "\\r", '\r');
    if (auto* label = Object().Get<Label>())
        label->SetText(text);
}
} // namespace Fennrook
