/*
 * Tries to break the game with random play and with kills, under three seeds, then turns to the
 * checker itself. Those runs prove something only if Look throws on a bad state, so the last test
 * commits known faults and expects a complaint about each.
 */
#include "bot/Runs.h"
#include "desktop/services/Sandbox.h"
#include "game/player/DataAcces.h"
#include "packages/localization/Localization.h"
#include "ui/Label.h"

namespace Bot
{
namespace
{
class Unbreakable : public Desktop::Sandbox, public testing::WithParamInterface<std::uint64_t>
{
};

TEST_P(Unbreakable, ByAMonkey)
{
    PlayLikeAMonkey({.dataFolder = folder, .seed = GetParam()}, 90);
}

TEST_P(Unbreakable, ByKills)
{
    PlayAndGetKilled({.dataFolder = folder, .seed = GetParam()}, 2);
}

INSTANTIATE_TEST_SUITE_P(Seed, Unbreakable, testing::Values(1, 2, 3), testing::PrintToStringParamName());

using Referee = Desktop::Sandbox;

TEST_F(Referee, NoticesEachKindOfFault)
{
    const std::pair<std::string, void (*)()> faults[] = {
        {"logged an error", [] { Log::Error("Something broke"); }},
        {"-1 coins", [] { DataAcces::SetCurrentCoins(-1); }},
        {"-1 fans", [] { DataAcces::SetCurrentFans(-1); }},
        {"went back", [] { DataAcces::SetCurrentLevel(6); }},
        {"NOT FOUND", [] { FindInScene<Label>()->SetText(Fennrook::Localization::Instance()->GetText("nonsense")); }},
    };
    for (const auto& [complaint, commit] : faults)
    {
        // A folder of its own keeps one fault's saved state from the next.
        Game game({.dataFolder = folder / complaint});
        game.SkipToLevel(7);
        game.GetDriver().Run(8);
        // Passes before the fault is committed, so the complaint below is due to the fault; level
        // 6, for one, is a step back only from 7.
        game.Look();
        commit();
        EXPECT_THAT([&] { game.Look(); }, testing::ThrowsMessage<Failure>(testing::HasSubstr(complaint)));
    }
}
} // namespace
} // namespace Bot
