/*
 * Builds one language's levels by trial: each call takes the categories that are due, orders their
 * words by past use, lays them into a fresh Draft and keeps the first result that meets the plan
 * and repeats no earlier set of listed words. Only an accepted level goes into the use counts,
 * which steer the choice for later ones. All draws come from one random stream, so adding,
 * dropping or reordering a draw can change every level after it.
 */
#include "Campaign.h"

#include "rules/Letters.h"

#include <algorithm>
#include <span>

namespace LevelMaker
{
namespace
{

constexpr int MIN_WORD_LENGTH = 3;
constexpr int LAST_INTRODUCTORY_LEVEL = 3;
constexpr int LEVELS_BEFORE_A_THEME_RETURNS = 25;
constexpr int TRIES_PER_SECRET_WORD_COUNT = 150;

/// A word's turn is its number of uses plus a draw below this, so that fresh words lead without fixing the order.
constexpr int TURN_CHANCE = 4;

std::set<std::string> ListedSet(const Rules::Level& level)
{
    std::set<std::string> words;
    for (const Rules::PlacedWord& placed : level.words)
        words.insert(placed.word);
    return words;
}

} // namespace

Campaign::Campaign(const Rules::WordList& list, uint64_t seed) : _random(seed), _alphabet(list.alphabet)
{
    for (const Rules::Category& category : list.categories)
    {
        if (category.name == Rules::LAST_CATEGORY)
            continue;
        Theme& theme = _themes.emplace_back(Theme{category.name});
        for (const std::string& word : category.words)
        {
            if (Rules::LetterCount(word) >= MIN_WORD_LENGTH)
                theme.words.push_back(Rules::Decode(word));
        }
    }
}

std::optional<Rules::Level> Campaign::NextLevel()
{
    const LevelPlan plan = PlanLevel(++_level);
    // Gives 0 when the plan allows no secret words, else 1. A wish for 3 falls to 2 and then 1,
    // with 150 tries at each, before the next theme gets its turn.
    const int minSecretWords = std::min(plan.maxSecretWords, 1);
    const int wishedSecretWords = _random.Range(minSecretWords, plan.maxSecretWords + 1);

    for (Theme* theme : ThemesByTurn())
    {
        for (int secretWords = wishedSecretWords; secretWords >= minSecretWords; --secretWords)
        {
            for (int attempt = 0; attempt < TRIES_PER_SECRET_WORD_COUNT; ++attempt)
            {
                if (std::optional<Rules::Level> level = TryLevel(*theme, plan, secretWords))
                {
                    Remember(*level, *theme);
                    return level;
                }
            }
        }
    }
    return std::nullopt;
}

// The pointers into `_themes` stay valid because only the constructor adds to it. The shuffle has
// to come before the stable sort, so that it decides among equally used themes alone.
std::vector<Campaign::Theme*> Campaign::ThemesByTurn()
{
    std::vector<Theme*> due;
    for (Theme& theme : _themes)
    {
        // A theme used at level 5 is due again at level 31, since 31 - 5 = 26 is the first gap
        // above 25.
        if (theme.uses == 0 || _level - theme.lastLevel > LEVELS_BEFORE_A_THEME_RETURNS)
            due.push_back(&theme);
    }
    // A list opens with its most familiar theme, which is the one to learn the game on.
    if (_level > 1)
        _random.Shuffle(due);
    std::ranges::stable_sort(due, {}, &Theme::uses);
    return due;
}

std::vector<std::u32string> Campaign::WordsByTurn(const Theme& theme, const LevelPlan& plan)
{
    // A category tends to open with its plainest words, and the first levels keep to those.
    const size_t offered = _level <= LAST_INTRODUCTORY_LEVEL ? theme.words.size() / 2 : theme.words.size();
    std::vector<std::pair<int, const std::u32string*>> turns;
    for (const std::u32string& word : std::span(theme.words).first(offered))
    {
        // A fresh word gets 0 to 3 and one used twice gets 2 to 5, so the used one can still come
        // first.
        if (std::ssize(word) <= plan.board.Size().LongestSide())
            turns.emplace_back(_wordUses[word] + _random.Range(0, TURN_CHANCE), &word);
    }
    _random.Shuffle(turns);
    std::ranges::stable_sort(turns, {}, [](const auto& turn) { return turn.first; });

    std::vector<std::u32string> words;
    for (const auto& [turn, word] : turns)
        words.push_back(*word);

    // Long words only find room while the grid is still open.
    const auto leaders = words.begin() + std::min<std::ptrdiff_t>(plan.board.WordsToFindCount / 2, std::ssize(words));
    // With 8 words to find, the first 4 go longest first and the rest keep their turn.
    std::ranges::stable_sort(words.begin(), leaders, std::greater{}, [](const auto& word) { return word.size(); });
    return words;
}

std::optional<Rules::Level> Campaign::TryLevel(const Theme& theme, const LevelPlan& plan, int secretWords)
{
    const std::vector<std::u32string> words = WordsByTurn(theme, plan);
    Draft draft(plan);
    auto next = words.begin();
    // Each call goes on down the same list, and a word that finds no spot is dropped for this try.
    // False means that the words ran out first.
    const auto fillTo = [&](int count) {
        while (next != words.end() && std::ssize(draft.Words()) < count)
            draft.TryPlace(*next++, _random);
        return std::ssize(draft.Words()) == count;
    };

    const int goal = plan.board.WordsToFindCount;
    if (!fillTo(goal) || draft.DirectionsUsed() < plan.minDirections || draft.Crossings() < plan.minCrossings)
        return std::nullopt;
    // The direction and crossing minimums are tested before this, so that secret words cannot help
    // to meet them.
    if (!fillTo(goal + secretWords) || draft.SpellsAWordTwice())
        return std::nullopt;

    Rules::Level level = Finish(draft, theme, goal);
    // The set leaves out cells, order, category and secret words, so the same listed words in a
    // new layout still count as a repeat.
    if (_listedSets.contains(ListedSet(level)))
        return std::nullopt;
    return level;
}

// Relies on the draft's placing order: the first `goal` words become the listed ones, the others
// the secret ones. The alphabet must not be empty, which MakeLevelFile checks beforehand.
Rules::Level Campaign::Finish(const Draft& draft, const Theme& theme, int goal)
{
    const std::vector<Rules::PlacedWord>& placed = draft.Words();
    Rules::Level level{.category = theme.name,
                       .words = {placed.begin(), placed.begin() + goal},
                       .letters = draft.Letters(),
                       .secretWords = {placed.begin() + goal, placed.end()}};
    _random.Shuffle(level.words);
    for (char32_t& letter : level.letters)
    {
        if (letter == 0)
            letter = _random.Pick(_alphabet);
    }
    return level;
}

// Uses are counted by spelling, so a word that two categories share counts for both. Secret words
// are not counted.
void Campaign::Remember(const Rules::Level& level, Theme& theme)
{
    ++theme.uses;
    theme.lastLevel = _level;
    _listedSets.insert(ListedSet(level));
    for (const Rules::PlacedWord& placed : level.words)
        ++_wordUses[Rules::Decode(placed.word)];
}

} // namespace LevelMaker
