#pragma once

#include "packages/localization/Localization.h"

namespace Fennrook
{
/// The language's operations for a scene's buttons, which are built before Localization may exist.
class SetLanguageCallbacks : public Component
{
public:
    void PrevLanguage() { Localization::Instance()->PrevLanguage(); }
    void NextLanguage() { Localization::Instance()->NextLanguage(); }
    void SetLanguage(SystemLanguage language) { Localization::Instance()->SetLanguage(language); }
};
} // namespace Fennrook
