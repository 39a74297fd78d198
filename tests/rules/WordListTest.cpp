/*
 * Checks how word files become categories and how words are then chosen from them. A reader keeps
 * its open category between calls to Read, so the tests that need a fresh start make a new one.
 */
#include "rules/WordFiles.h"

#include <gmock/gmock.h>

#include <set>

namespace Rules
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using Words = std::vector<std::string>;

TEST(WordListReader, CarriesTheOpenCategoryIntoTheNextFile)
{
    WordListReader reader;
    // After title and alphabet, a name runs from the first # to the next, so x and note are
    // dropped.
    const WordList first = reader.Read("title\nabñ\n#pets\ncat\n\nx#food#note\npie\n#last");
    EXPECT_EQ(first.alphabet, U"ABÑ");
    EXPECT_THAT(first.categories,
                ElementsAre(Category{"PETS", {"CAT", ""}}, Category{"FOOD", {"PIE"}}, Category{"LAST", {}}));

    // LAST is still open, so this text's title and alphabet become its words.
    const WordList second = reader.Read("titel\nxy\n#tiere\nkuh\n#last\n");
    EXPECT_THAT(second.categories, ElementsAre(Category{"LAST", {"TITEL", "XY"}}, Category{"TIERE", {"KUH"}}));
}

TEST(WordListReader, PassesTheWordsOfARepeatedNameOn)
{
    // The second A is not listed again; TWO goes to the next new name.
    EXPECT_THAT(WordListReader().Read("\n\n#A\none\n#A\ntwo\n#B\nsix").categories,
                ElementsAre(Category{"A", {"ONE"}}, Category{"B", {"TWO", "SIX"}}));
    EXPECT_THAT(WordListReader().Read("").categories, IsEmpty());
}

TEST(SecretWords, SkipShortLinesAndHeaders)
{
    // ёж is four bytes but two letters, and three letters are enough.
    EXPECT_THAT(ReadSecretWords("#title\nёж\nкот\n\nsun\n"), ElementsAre("КОТ", "SUN"));
}

TEST(WordList, TakesWordsThatFitAndDoNotContainEachOther)
{
    EXPECT_THAT(FittingWords(Words{"CAT", "CATS", "DOG", "HOTDOG"}, 5), ElementsAre("CAT", "DOG"));
    // The earlier word wins, whichever contains the other.
    EXPECT_THAT(FittingWords(Words{"", "CATS", "CAT"}, 5), ElementsAre("CATS"));
    EXPECT_THAT(FittingWords(Words{"ЧЕРЕПАХА", "МЕДВЕДЬ"}, 7), ElementsAre("МЕДВЕДЬ"));
}

TEST(WordList, DrawsOnlyWhatIsAllowedAndReportsWhenNothingIs)
{
    const WordList list{.categories = {{"LAST"}, {"A"}, {"B"}, {"C"}, {"FINAL"}}};
    Random random(1);
    std::set<std::string> drawn;
    for (int i = 0; i < 50; ++i)
        drawn.insert(list.GetRandomWords(7, Words{"A"}, random).value().name);

    EXPECT_THAT(drawn, ElementsAre("B", "C"));
    EXPECT_FALSE(list.GetRandomWords(7, Words{"A", "B", "C"}, random));
    EXPECT_FALSE(WordList().GetRandomWords(7, {}, random));
}

TEST(WordList, ANamedCategoryMayYieldAWordThatContainsAnEarlierOne)
{
    WordList list{.categories = {{"PETS", {"CAT", "", "CATS", "HAMSTER"}}}};
    Random random(1);
    std::set<Words> answers;
    for (int i = 0; i < 50; ++i)
        answers.insert(list.GetWords("PETS", 5, random));

    // CATS is taken after CAT, but CAT is dropped after CATS. HAMSTER has 7 letters for a limit of
    // 5.
    EXPECT_THAT(answers, ElementsAre(Words{"CAT", "CATS"}, Words{"CATS"}));
    EXPECT_THAT(list.GetWords("FOOD", 5, random), IsEmpty());
}

} // namespace
} // namespace Rules
