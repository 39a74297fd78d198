/*
 * Checks that the text helpers count, reverse, upper-case, split and trim by letters, and that
 * malformed Unicode becomes U+FFFD.
 */
#include "rules/Letters.h"

#include <gmock/gmock.h>

namespace Rules
{
namespace
{

TEST(Letters, WorkOnLettersNotBytes)
{
    EXPECT_EQ(LetterCount("ЁЖИК"), 4);
    EXPECT_EQ(Reversed("AÑO€😀"), "😀€OÑA");
    EXPECT_EQ(ToUpper("ёжик œuf maçã Straße az"), "ЁЖИК ŒUF MAÇÃ STRASSE AZ");
}

TEST(Letters, ReplaceWhatIsNotUnicode)
{
    // 0xD0 opens a two-byte letter whose second byte is absent.
    EXPECT_EQ(Decode("A\xFFZ\xD0"), U"A\uFFFDZ\uFFFD");
    // A lone surrogate is not a character.
    EXPECT_EQ(Encode(char32_t{0xD800}), "\uFFFD");
    EXPECT_EQ(Encode(char32_t{0xFFFFFFFF}), "\uFFFD");
}

TEST(Letters, SplitKeepsEmptyPiecesAndTrimKeepsTheInside)
{
    EXPECT_THAT(Split("#A##B#", '#'), testing::ElementsAre("", "A", "", "B", ""));
    EXPECT_EQ(Trim("\t A B\r\n"), "A B");
    EXPECT_EQ(Trim(" \r"), "");
}

} // namespace
} // namespace Rules
