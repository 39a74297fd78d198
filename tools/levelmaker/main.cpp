/*
 * Runs the command-line tool: one command writes the difficulty table and a level file per
 * language, one compares the files on disk with freshly made ones, and one reports on the word
 * lists. The first two share a function that makes every content in memory from the word lists and
 * the seed, so equal inputs give equal files. Failures to read, write or fill a level travel as
 * exceptions to `main`, which prints them and returns a failing exit code.
 */
#include "AssetFolder.h"
#include "Campaign.h"
#include "Curve.h"
#include "WordCheck.h"

#include "rules/WordFiles.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>
#include <map>

namespace LevelMaker
{
namespace
{

// Another value changes the levels made by default, and verify then fails until generate has run
// again.
constexpr uint64_t SHIPPED_SEED = 1;

std::string MakeLevelFile(const AssetFolder& assets, int language, uint64_t seed)
{
    const Rules::WordList list = Rules::WordListReader().Read(assets.Read(WordListFile(language)));
    // Campaign fills free cells with letters picked from the alphabet, so it cannot do without
    // one.
    if (list.alphabet.empty())
        throw std::runtime_error(fmt::format("{}: there is no alphabet", WordListFile(language)));

    // Languages stay below 8, so each pair of seed and language gets its own number: seed 1 gives
    // 8 to 15, seed 2 gives 16 to 23.
    Campaign campaign(list, seed * LANGUAGE_COUNT + language);
    std::string text;
    // Levels have to be made in order from 1, since each depends on what the earlier ones used.
    for (int number = 1; number <= Rules::PRE_GENERATED_LEVELS_COUNT; ++number)
    {
        const std::optional<Rules::Level> level = campaign.NextLevel();
        if (!level)
            throw std::runtime_error(fmt::format("{}: no category can fill level {}", WordListFile(language), number));
        text += Rules::FormatLevelLine(*level) + '\n';
    }
    return text;
}

/// The content of every generated asset, by its path.
std::map<std::string, std::string> MakeFiles(const AssetFolder& assets, uint64_t seed)
{
    std::map<std::string, std::string> files;
    files.emplace(DIFFICULTY_FILE, Rules::FormatBoardDifficulty(MakeDifficultyTable()));
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
        files.emplace(LevelFile(language), MakeLevelFile(assets, language, seed));
    return files;
}

int Generate(const AssetFolder& assets, uint64_t seed)
{
    // Everything is made before the first write, so a word list that cannot be read or cannot fill
    // a level leaves the old files in place.
    for (const auto& [file, content] : MakeFiles(assets, seed))
        assets.Write(file, content);
    return EXIT_SUCCESS;
}

int Verify(const AssetFolder& assets, uint64_t seed)
{
    int status = EXIT_SUCCESS;
    for (const auto& [file, content] : MakeFiles(assets, seed))
    {
        // A file that cannot be opened reads as none, which differs from any content, so it is
        // reported as well.
        if (assets.TryRead(file) != content)
        {
            fmt::print("{}: out of date; run `levelmaker generate`\n", file);
            status = EXIT_FAILURE;
        }
    }
    return status;
}

int CheckWords(const AssetFolder& assets, std::optional<int> onlyLanguage)
{
    int status = EXIT_SUCCESS;
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
    {
        if (onlyLanguage && language != *onlyLanguage)
            continue;
        const std::string file = WordListFile(language);
        // A list that cannot be read throws and ends the command, whereas faults only set the exit
        // code and let the next language be checked.
        const std::vector<std::string> faults = CheckWordList(assets.Read(file));
        for (const std::string& fault : faults)
            fmt::print("{}: {}\n", file, fault);
        if (faults.empty())
            fmt::print("{}: fine\n", file);
        else
            status = EXIT_FAILURE;
    }
    return status;
}

int Run(int argc, char** argv)
{
    std::string root = "assets";
    uint64_t seed = SHIPPED_SEED;
    std::optional<int> language;

    CLI::App app("Makes Lettergrid's levels from its word lists.", "levelmaker");
    // Fallthrough lets the shared options follow the command, as in `levelmaker verify --seed 2`.
    // It must be set before the subcommands are added, because they inherit it when they are
    // created.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--assets", root, "The asset folder")->capture_default_str();
    app.add_option("--seed", seed, "The default gives the shipped levels")->capture_default_str();
    const CLI::App* generate = app.add_subcommand("generate", "Write the level files and the difficulty table");
    const CLI::App* verify = app.add_subcommand("verify", "Fail unless those files are what generate would write");
    app.add_subcommand("check-words", "Report what makes a word list unfit to ship")
        ->add_option("language", language, "The index of one language; all of them by default")
        ->check(CLI::Range(0, LANGUAGE_COUNT - 1));
    // On bad arguments or a request for help this macro itself returns from Run, so nothing below
    // it is reached.
    CLI11_PARSE(app, argc, argv);

    const AssetFolder assets(root);
    if (*generate)
        return Generate(assets, seed);
    if (*verify)
        return Verify(assets, seed);
    // Exactly one subcommand is required, so only check-words is left here.
    return CheckWords(assets, language);
}

} // namespace
} // namespace LevelMaker

int main(int argc, char** argv)
{
    try
    {
        return LevelMaker::Run(argc, argv);
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "levelmaker: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
