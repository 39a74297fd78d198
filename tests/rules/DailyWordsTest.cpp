/*
 * Checks that daily words survive being joined and split again, and that splitting drops entries
 * that can't be played.
 */
#include "rules/DailyWords.h"

#include "rules/Letters.h"

#include <gmock/gmock.h>

namespace Rules
{
namespace
{

constexpr GridSize SIZE{8, 8};

TEST(DailyWords, SurviveStoring)
{
    const std::vector<std::string> words{"CAT", "ЧЕРЕПАХА"};
    EXPECT_EQ(JoinDailyWords(words), "CAT#ЧЕРЕПАХА#");
    EXPECT_EQ(SplitDailyWords(JoinDailyWords(words), SIZE), words);
}

TEST(DailyWords, LoseWhatCannotBePlayed)
{
    // The second "cat" is a duplicate, CROCODILE has nine letters for an eight by eight grid, and
    // COW lacks its closing mark.
    EXPECT_THAT(SplitDailyWords("#CAT##cat#CROCODILE#A B#<b>#A\xFF#dog#COW", SIZE), testing::ElementsAre("CAT", "DOG"));
    EXPECT_THAT(SplitDailyWords("", SIZE), testing::IsEmpty());

    std::string flood;
    // Makes 500 different pairs, from AA to TF, so that the limit and not the duplicate check cuts
    // the list.
    for (char32_t i = 0; i < 500; ++i)
        flood += Encode(std::u32string{U'A' + i / 26, U'A' + i % 26, U'#'});
    EXPECT_THAT(SplitDailyWords(flood, SIZE), testing::SizeIs(MAX_DAILY_WORDS));
}

} // namespace
} // namespace Rules
