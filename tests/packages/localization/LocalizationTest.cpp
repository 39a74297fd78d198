/*
 * Runs Localization on a small CSV table and checks the components that follow its language:
 * labels, images, audio clips and language buttons. The language is settled when the app first
 * steps, so table names, lists and fallbacks are set before that. Later changes go through
 * SetLanguage or the stepping methods, which notify listeners and store the choice; the components
 * then refresh from the new language.
 */
#include "packages/localization/LocalizedAudios.h"
#include "packages/localization/LocalizedImage.h"
#include "packages/localization/SetLanguageCallbacks.h"
#include "packages/localization/SetText.h"
#include "support/TestApp.h"
#include "ui/Label.h"

#include <gmock/gmock.h>

namespace
{
using namespace Fennrook;
using enum SystemLanguage;
using testing::ElementsAre;

struct LocalizationTest : testing::Test
{
    LocalizationTest()
    {
        // The rows differ on purpose: "short" has no French cell at all, "blank" has empty cells,
        // and "lines" holds a backslash and a letter where a line break is meant.
        app.resources.texts["Texts"] = "code,English,Spanish,French\n"
                                       "hello,Hello,Hola,Salut\n"
                                       "short,Short,Corto\n"
                                       "blank,Blank,,\n"
                                       "lines,One\\nTwo\\r";
        // French is left out here but has a column in the table, which lets a test tell the
        // scene's list from the table's.
        localization._languages = {English, Spanish};
    }

    TestApp app;
    Localization& localization = app.Add<Localization>();
};

TEST(Localization, RestoresTheStoredLanguageOrElseTheDevicesOrElseEnglishOrElseTheFirst)
{
    // Each row removes or spoils one source of the language. A stored 34 beats the device's "de".
    // A stored 999 leads to the first listed language, German, and not to the device's English.
    // With an empty list, the stored 22 is taken as it is.
    const struct
    {
        std::optional<int> stored;
        std::string device;
        std::vector<SystemLanguage> listed;
        SystemLanguage expected;
    } cases[] = {
        {34, "de", {English, German, Spanish}, Spanish},
        {{}, "de", {English, German}, German},
        {{}, "id", {English, Indonesian}, Indonesian},
        {{}, "ja", {German, English}, English},
        {{}, "xx", {German, Spanish}, German},
        {999, "en", {German, English}, German},
        {22, "en", {}, Japanese},
    };
    for (const auto& [stored, device, listed, expected] : cases)
    {
        TestApp app;
        app.device.language = device;
        if (stored)
            app.settings.SetInt("Language", *stored);
        auto& localization = app.Add<Localization>();
        localization._languages = listed;
        app.Step();
        EXPECT_EQ(ToString(localization.language()), ToString(expected));
        // Choosing a language at the start must not write it back, so the key exists only where
        // the test had stored one.
        EXPECT_EQ(app.settings.HasKey("Language"), stored.has_value());
    }
}

TEST_F(LocalizationTest, FollowsFallbacksAndShowsWhatIsMissing)
{
    // The first resource doesn't exist and must not keep the second from loading.
    localization.textsResources = {"Missing", "Texts"};
    // Fallbacks are followed through several languages and in the order listed. German and Dutch
    // point at each other, so the search also has to stop on a loop.
    localization._fallbackLanguages = {
        {Italian, French}, {French, Spanish}, {French, English}, {German, Dutch}, {Dutch, German}};
    app.Step();

    EXPECT_EQ(localization.GetText(Italian, "hello"), "Salut");
    // Italian has no column and French has no cell in this row, so French's own fallbacks are
    // tried. Spanish comes before English and gives "Corto".
    EXPECT_EQ(localization.GetText(Italian, "short"), "Corto");
    // An empty cell is a valid text and ends the search at French.
    EXPECT_EQ(localization.GetText(Italian, "blank"), "");
    EXPECT_EQ(localization.GetText(German, "hello"), "'hello' not valid SystemLanguage");
    EXPECT_EQ(localization.GetText(Thai, "hello"), "'hello' not valid SystemLanguage");
    EXPECT_EQ(localization.GetText("Hello"), "'Hello' NOT FOUND");
}

TEST_F(LocalizationTest, StepsRoundTheTablesLanguages)
{
    auto& buttons = app.Add<SetLanguageCallbacks>();
    std::vector<SystemLanguage> heard;
    localization.OnChangeLanguage.Add(&app, [&] { heard.push_back(localization.language()); });
    app.Step();

    // From English, the first of three, stepping back wraps to French and stepping on returns to
    // English. Setting English again is still announced. Thai is accepted although the table lacks
    // it, and stepping back from there lands on Spanish.
    buttons.PrevLanguage();
    buttons.NextLanguage();
    buttons.SetLanguage(English);
    buttons.SetLanguage(Thai);
    buttons.PrevLanguage();
    EXPECT_THAT(heard, ElementsAre(French, English, English, Thai, Spanish));
    EXPECT_EQ(app.settings.GetInt("Language"), 34);
}

TEST_F(LocalizationTest, KeepsTheScenesListWhenThereIsNoTable)
{
    localization.textsResources = {"Missing"};
    app.Step();
    EXPECT_THAT(localization.languages(), ElementsAre(English, Spanish));

    // With no languages to step through, the call must leave the choice alone and store nothing.
    localization._languages.clear();
    localization.NextLanguage();
    EXPECT_FALSE(app.settings.HasKey("Language"));
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndTheirCode)
{
    auto& label = app.Add<Label>("untouched");
    auto& text = label.Object().Add<ExtendedSetText>();
    text._prefixText = ">\\n";
    // This one has a code but no label to write to, and has to start all the same.
    app.Add<SetText>("hello");
    app.Step();
    // Without a code the component leaves the label's text as it was.
    EXPECT_EQ(label.GetText(), "untouched");

    text.SetTextCode("lines");
    // The escapes in both the prefix and the table cell are turned into real control characters.
    EXPECT_EQ(label.GetText(), ">\nOne\nTwo\r");
    text.SetTextCode("hello");
    // The label is rewritten with the last code and the same prefix, without another call to
    // SetTextCode.
    localization.SetLanguage(Spanish);
    EXPECT_EQ(label.GetText(), ">\nHola");
}

TEST_F(LocalizationTest, AnImageKeepsItsSpriteInALanguageThatHasNone)
{
    auto& image = app.Add<Image>();
    auto& localized = app.Add<LocalizedImage>();
    localized.image = image;
    localized.localizations = {{Spanish, "es"}, {English, "en"}};
    app.Step();
    EXPECT_EQ(image.GetSprite().Name(), "en");

    localization.SetLanguage(Spanish);
    // The list has no entry for French, so the Spanish sprite stays; it doesn't go back to the
    // English one.
    localization.SetLanguage(French);
    EXPECT_EQ(image.GetSprite().Name(), "es");
}

TEST_F(LocalizationTest, ClipsFallBackToTheDefaultLanguage)
{
    app.audio.clips = {"LocalizedAudios/English/voice/hello", "LocalizedAudios/Spanish/voice/hello"};
    auto& audios = app.Add<LocalizedAudios>();
    // Keys and paths are paired by index. "gone" has a path but no clip behind it, while
    // "pathless" has no path at index 2; both give an empty name.
    audios._keysList = {"hello", "gone", "pathless"};
    audios._pathsList = {"voice/hello", "voice/gone"};
    app.Step();
    EXPECT_EQ(audios.Get("gone"), "");
    EXPECT_EQ(app.Logged("\"gone\" was deleted"), 1);
    EXPECT_EQ(audios.Get("pathless"), "");
    EXPECT_EQ(app.Logged("not found"), 1);

    localization.SetLanguage(Spanish);
    EXPECT_EQ(audios.Get("hello"), "LocalizedAudios/Spanish/voice/hello");
    // No French clip exists, so the English one is used and the log says so once. The Spanish clip
    // played no part, although it was the last one in use.
    localization.SetLanguage(French);
    EXPECT_EQ(audios.Get("hello"), "LocalizedAudios/English/voice/hello");
    EXPECT_EQ(app.Logged("\"voice/hello\" does not exist in French. Getting AudioClip in English."), 1);
}
} // namespace
