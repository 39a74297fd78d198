/*
 * Checks the settings store against a fake held in memory: a batch folds the saves made while it
 * lives into one, and a typed read gives the caller's fallback when the stored value is of another
 * type or does not fit. The tests count the entries of settings.saves to see how often a save went
 * through.
 */
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace
{
using Batch = Platform::Settings::Batch;

TEST(Settings, ABatchTurnsTheSavesWithinItAndWithinInnerBatchesIntoOneAtItsEnd)
{
    Fake::Settings settings;
    {
        const Batch outer(settings);
        settings.SetInt("coins", 1);
        settings.Save();
        {
            const Batch inner(settings);
            settings.SetInt("level", 2);
            settings.Save();
        }
        EXPECT_THAT(settings.saves, testing::IsEmpty());
        settings.SetInt("stars", 3);
    }
    ASSERT_EQ(settings.saves.size(), 1u);
    // The save comes when the outer batch ends, so it also holds "stars", which was set after the
    // last call to Save.
    EXPECT_EQ(settings.saves[0].size(), 3u);

    {
        // A batch in which nobody called Save writes nothing at its end: the count stays at 1.
        const Batch unused(settings);
    }
    EXPECT_EQ(settings.saves.size(), 1u);
    settings.Save();
    EXPECT_EQ(settings.saves.size(), 2u);
}

TEST(Settings, AValueOfAnotherTypeOrOutOfRangeReadsAsTheFallback)
{
    Fake::Settings settings;
    settings.values = {{"int", std::int64_t{-7}},
                       {"long", std::int64_t{1} << 40},
                       {"float", 2.5},
                       {"huge", 1e300},
                       {"tiny", -1e300},
                       {"text", "t"}};

    // The value 1 << 40 does not fit an int and must not be cut down to its low bits, which are 0.
    for (const auto& [key, expected] : {std::pair{"int", -7}, {"long", 9}, {"float", 9}, {"text", 9}, {"missing", 9}})
        EXPECT_EQ(settings.GetInt(key, 9), expected) << key;
    for (const auto& [key, expected] : {std::pair{"float", 2.5f}, {"huge", 9.f}, {"tiny", 9.f}, {"int", 9.f}})
        EXPECT_EQ(settings.GetFloat(key, 9), expected) << key;
    for (const auto& [key, expected] : {std::pair{"text", "t"}, {"int", "fallback"}, {"missing", "fallback"}})
        EXPECT_EQ(settings.GetString(key, "fallback"), expected) << key;
}
} // namespace
