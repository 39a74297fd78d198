/*
 * Checks the shipped "Texts" table in two ways: as raw cells read by CSVReader, and as the
 * finished table asked for codes that are put together from a prefix and a number. Both start from
 * a TestApp, whose resources supply the table.
 */
#include "packages/localization/CSVReader.h"
#include "packages/localization/Localization.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace
{
using namespace Fennrook;

TEST(ShippedTexts, EveryCodeComesOnceWithEightTexts)
{
    TestApp app;
    auto lines = Texts::CSVReader::ReadLines(app.resources.LoadText("Texts").value());
    ASSERT_EQ(lines.back(), Texts::CSVReader::Line{""}) << "the table ends with a line break";
    lines.pop_back();
    EXPECT_THAT(lines.front(), testing::ElementsAre("code", "English", "Spanish", "Portuguese", "Italian", "French",
                                                    "Russian", "Indonesian", "German"));

    std::set<std::string> codes;
    for (const auto& line : lines)
    {
        EXPECT_THAT(line, testing::AllOf(testing::SizeIs(9), testing::Each(testing::Ne(""))));
        EXPECT_TRUE(codes.insert(line.front()).second) << line.front() << " is repeated";
    }
}

TEST(ShippedTexts, HoldTheCodesThatAreMadeAtRunTime)
{
    TestApp app;
    const auto table = Localization::ReadTextResources({"Texts"});
    for (const SystemLanguage language : table.GetLanguages())
    {
        EXPECT_TRUE(table.GetTextCodeLanguagesDictionary(ToString(language)));
        // The codes count from 0, so these are niceWord0 to niceWord11 and rank0 to rank7. Equal
        // texts merge in the set, which then ends up smaller than the count.
        for (const auto& [prefix, count] : {std::pair{"niceWord", 12u}, {"rank", 8u}})
        {
            std::set<std::string> texts;
            for (unsigned i = 0; i < count; ++i)
                texts.insert(table.GetText(language, prefix + std::to_string(i)));
            EXPECT_EQ(texts.size(), count) << prefix << " repeats itself in " << ToString(language);
        }
    }
}
} // namespace
