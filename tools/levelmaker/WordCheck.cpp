/*
 * Collects the reasons why a word-list file is unfit: it checks the file as a whole, then,
 * category by category, the words themselves and how well they lay out on two of the game's
 * boards. A fault is added to one shared list and does not stop the checks, so a single call
 * covers every category. The layout trials use fixed seeds, so the same text gives the same
 * verdict each time.
 */
#include "WordCheck.h"

#include "rules/BoardDifficulty.h"
#include "rules/Letters.h"
#include "rules/PlacementSearch.h"
#include "rules/WordFiles.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace LevelMaker
{
namespace
{

constexpr int MIN_CATEGORIES = 50;
constexpr int MIN_WORDS = 30;
constexpr int MIN_LENGTH = 3;
constexpr int MAX_LENGTH = 8;
constexpr int SEEDS = 100;
constexpr int MAX_FAILED_SEEDS = 1;

using Faults = std::vector<std::string>;

void CheckFile(std::string_view text, const Rules::WordList& list, Faults& faults)
{
    if (text.find('\r') != std::string_view::npos)
        faults.push_back("lines must end in LF alone");
    // Trimming comes first, so blank space may follow the last heading, but words may not.
    if (!Rules::Trim(text).ends_with(fmt::format("\n#{}", Rules::LAST_CATEGORY)))
        faults.push_back(fmt::format("the file must end with #{}", Rules::LAST_CATEGORY));
    if (list.alphabet.empty() || !std::ranges::all_of(list.alphabet, Rules::IsLetter))
        faults.push_back("the second line must be the alphabet, and hold letters only");
    // Compares the # signs in the raw text with the categories that were read, so a stray # inside
    // a word upsets the count as well.
    if (std::ranges::count(text, '#') != std::ssize(list.categories))
        faults.push_back("a category's name is empty or comes twice");
    // The last category is left out, so 51 in all are enough. The signed size lets an empty list
    // come to -1, where an unsigned one would wrap round to a huge number.
    if (std::ssize(list.categories) - 1 < MIN_CATEGORIES)
        faults.push_back(fmt::format("there are fewer than {} categories", MIN_CATEGORIES));
}

void CheckWords(const Rules::Category& category, const std::u32string& alphabet, Faults& faults)
{
    std::set<std::string> seen;
    for (const std::string& word : category.words)
    {
        // Lengths are measured in decoded letters, not in the bytes of the string.
        const std::u32string letters = Rules::Decode(word);
        if (letters.empty())
            continue;
        if (!seen.insert(word).second)
            faults.push_back(fmt::format("{}: {} comes twice", category.name, word));
        if (std::ssize(letters) < MIN_LENGTH || std::ssize(letters) > MAX_LENGTH)
            faults.push_back(fmt::format("{}: {} has {} letters", category.name, word, letters.size()));
        if (letters.find_first_not_of(alphabet) != std::u32string::npos)
            faults.push_back(fmt::format("{}: {} has a letter that the alphabet lacks", category.name, word));
    }
    // Only distinct words count: 31 entries with two repeats make 29 and fall short. Words with a
    // wrong length or letter still count here.
    if (std::ssize(seen) < MIN_WORDS)
        faults.push_back(fmt::format("{}: {} words, where {} are needed", category.name, seen.size(), MIN_WORDS));
}

bool LaysOut(const std::vector<std::string>& words, Rules::GridSize size, int goal, int seed)
{
    Rules::Random random(seed);
    Rules::PlacementSearch search(size, words, goal, Rules::MinOverlaps(size));
    while (!search.IsFinished())
        search.RunPass(random);
    return search.HasSucceeded();
}

void CheckLayout(const Rules::Category& category, Rules::GridSize size, int goal, Faults& faults)
{
    const std::vector<std::string> words = Rules::FittingWords(category.words, size.LongestSide());
    int failures = 0;
    // The second failure settles the verdict and ends the loop: failures at seeds 0 and 7 stop it
    // after 8 runs, while a single failure in 100 passes.
    for (int seed = 0; seed < SEEDS && failures <= MAX_FAILED_SEEDS; ++seed)
        failures += !LaysOut(words, size, goal, seed);
    if (failures <= MAX_FAILED_SEEDS)
        return;

    // Counts among the words that fit this board, so the figures in the message can differ between
    // the two boards.
    const auto countUpTo = [&](int length) {
        return std::ranges::count_if(words,
                                     [&](const std::string& word) { return Rules::LetterCount(word) <= length; });
    };
    faults.push_back(fmt::format("{}: {} words do not reliably lay out on {} x {}; it needs more short ones "
                                 "({} usable, {} of up to 4 letters, {} of up to 5)",
                                 category.name, goal, size.width, size.height, words.size(), countUpTo(4),
                                 countUpTo(5)));
}

} // namespace

std::vector<std::string> CheckWordList(std::string_view text)
{
    const Rules::WordList list = Rules::WordListReader().Read(text);
    Faults faults;
    CheckFile(text, list, faults);
    for (const Rules::Category& category : list.categories)
    {
        // CheckFile wants this category last and without words, so the minimums cannot apply to
        // it.
        if (category.name == Rules::LAST_CATEGORY)
            continue;
        CheckWords(category, list.alphabet, faults);
        // A generated level places one word more than it lists, to have a secret one.
        CheckLayout(category, Rules::DEFAULT_BOARD.Size(), Rules::DEFAULT_BOARD.WordsToFindCount + 1, faults);
        // The boards are tried separately, so one category can add two layout faults.
        CheckLayout(category, Rules::DAILY_BOARD.Size(), Rules::DAILY_BOARD.WordsToFindCount, faults);
    }
    return faults;
}

} // namespace LevelMaker
