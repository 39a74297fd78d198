// Text tables, as far as the texts that the localization hands out.
#include "fuzz/Fuzz.h"
#include "fuzz/FuzzApp.h"
#include "packages/localization/CSVReader.h"
#include "packages/localization/Localization.h"

using namespace Fennrook;

void Fuzz(std::string_view input)
{
    // The comparison is strict, so even an empty input must yield one line: a header and one
    // record make two lines but one record.
    Require(Texts::CSVReader::Read(input).size() < Texts::CSVReader::ReadLines(input).size(),
            "the header is no record");

    FuzzApp app;
    app.resources.texts["Texts"] = input;
    auto& localization = app.Add<Localization>();
    localization._languages = {SystemLanguage::English, SystemLanguage::Russian};
    localization._fallbackLanguages = {{SystemLanguage::Russian, SystemLanguage::English}};
    app.Step();

    // Read a second time, apart from the component, as the reference for what it shows.
    const Texts::TextsContainer table = Localization::ReadTextResources({"Texts"});
    // Offsets the NextLanguage that opens each pass, so the first code is looked up in the
    // starting language and the following ones in alternating languages.
    localization.PrevLanguage();
    for (const std::string& code : table.GetCodes())
    {
        localization.NextLanguage();
        const std::string shown = localization.GetText(code);
        // A code without a text in this language is skipped, whatever GetText gives for it.
        if (std::string text; table.TryGetText(localization.language(), code, text))
            Require(shown == text, "a text in the table is the one shown");
    }
}
