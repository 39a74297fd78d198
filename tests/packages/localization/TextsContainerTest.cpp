/*
 * Pins down how table text becomes lines, records and finally texts by language and code. The
 * reader tests feed strings in directly, while the container tests pass a name with its text, as
 * the name turns up in error messages. The last one needs a TestApp because it reads the log.
 */
#include "packages/localization/TextsContainer.h"

#include "packages/localization/CSVReader.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace
{
using namespace Fennrook::Texts;
using enum SystemLanguage;
using testing::ElementsAre;

TEST(CSVReader, SplitsLinesAndCells)
{
    const std::pair<std::string, std::vector<CSVReader::Line>> cases[] = {
        {"", {{""}}},
        {"a\r\nb\n\rc\rd\n\ne\n", {{"a"}, {"b"}, {"c"}, {"d"}, {""}, {"e"}, {""}}},
        {", a ,", {{"", " a ", ""}}},
        {R"(a,"b,c","")", {{"a", "b,c", ""}}},
        {R"("""a"" b ""c""")", {{R"(a"" b ""c)"}}},
        // What counts is the quotes after a comma, not those before it.
        {R"(a,b"c,d)", {{R"(a,b"c)", "d"}}},
        {"\"a\nb\"", {{"a"}, {"b"}}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(CSVReader::ReadLines(text), lines) << text;

    EXPECT_EQ(CSVReader::ReadLines(std::string(200'000, ',')).at(0).size(), 200'001u);
}

TEST(CSVReader, ReadsRecordsWithTheirNumbers)
{
    using CSVReader::Record;
    // The header keeps its quotes while the value "2.5" loses them and becomes a number. A cell
    // without a header (extra) is dropped, and so is a row whose first cell is empty. The word nan
    // stays text, and 3000000000, too large for a 32-bit int, becomes a float.
    EXPECT_THAT(
        CSVReader::Read("id,\"v\"\n+1,\"2.5\",extra\n,skipped\nnan\n3000000000,1-2\n"),
        ElementsAre(Record{{"id", 1}, {"\"v\"", 2.5f}}, Record{{"id", "nan"}}, Record{{"id", 3e9f}, {"\"v\"", "1-2"}}));
    EXPECT_TRUE(CSVReader::Read("id,v").empty());
}

TEST(TextsContainer, KeepsTheOrderOfRowsAndColumns)
{
    // 14 is French, and English is named twice.
    const TextsContainer table({"Table", "code,Spanish,English,14,English\nz,uno,\na,dos,two,deux,again,beyond\n"});
    // The line break at the end yields a last row with an empty code.
    EXPECT_THAT(table.GetCodes(), ElementsAre("z", "a", ""));
    EXPECT_THAT(table.GetLanguages(), ElementsAre(Spanish, English));
    EXPECT_EQ(*table.GetTextCodeLanguagesDictionary("a"),
              (TextsContainer::Row{{Spanish, "dos"}, {English, "two"}, {French, "deux"}}));

    std::string text = "old";
    EXPECT_FALSE(table.TryGetText(English, "A", text));
    EXPECT_EQ(text, "");
    // Row z stops after its empty English cell, so French is missing there, whereas the empty
    // English text counts as found.
    EXPECT_FALSE(table.TryGetText(French, "z", text));
    EXPECT_TRUE(table.TryGetText(English, "z", text));
    EXPECT_THROW(table.GetText(French, "z"), std::out_of_range);
}

TEST(TextsContainer, TheFirstDefinitionWinsAndABadTableAddsNothing)
{
    TestApp app;
    TextsContainer table({"First", "code,English\na,first\na,repeated"});
    table.Merge({"Bad", "code,English,german\nb,bad"});
    table.Merge({"Short", "code,nonsense"});
    table.Merge({"Second", "code,English\na,second\nb,second"});

    EXPECT_EQ(table.GetText(English, "a"), "first");
    EXPECT_EQ(table.GetText(English, "b"), "second");
    // Only the repeat inside "First" and the bad header are logged. The second "a" that comes with
    // a later table is passed over silently.
    ASSERT_EQ(app.log.size(), 2u);
    EXPECT_EQ(app.log[0].text, "[TextContainer] ERROR: Duplicated textCode found 'a', ignoring CSV line");
    EXPECT_EQ(app.log[1].text, "[TextContainer] ERROR at 'Bad': german is not a valid SystemLanguage value");
}
} // namespace
