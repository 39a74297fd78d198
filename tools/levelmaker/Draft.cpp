/*
 * Fills a letter grid one word at a time. For each word it scores every start cell in every
 * direction of the plan, rewarding shared letters and penalising directions already used, then
 * takes the best spot or refuses the word. The letters, placed words, direction counts and
 * crossing total change together in one method, so the queries always describe the same grid.
 */
#include "Draft.h"

#include "rules/Letters.h"

#include <algorithm>
#include <climits>

namespace LevelMaker
{
namespace
{

// What a spot is worth. Chance is the smallest term: it only decides among spots that are about as good.
constexpr int CROSSING_BONUS = 100;
// Before chance, a direction used once scores 100 - 130 = -30 with one crossing, below the 0 of a
// fresh direction with none; two crossings lift it to 70.
constexpr int REPEATED_DIRECTION_PENALTY = 130;
// Draws run from 0 to 59, so within one direction a spot with one more crossing always wins.
constexpr int CHANCE = 60;

bool Contains(const std::u32string& word, const std::u32string& part)
{
    return word.find(part) != std::u32string::npos;
}

} // namespace

// A letter of 0 marks a free cell. The direction counts and the grid take their sizes from
// `_steps` and `_size`, so those two must stay declared first.
Draft::Draft(const LevelPlan& plan)
    : _size(plan.board.Size()), _steps(plan.steps), _wordsByDirection(_steps.size()), _letters(_size.CellCount(), 0)
{
}

// A refused word leaves the draft as it was, and one refused for overlap also costs no random
// draw.
bool Draft::TryPlace(const std::u32string& word, Rules::Random& random)
{
    const std::optional<Spot> spot = OverlapsAWord(word) ? std::nullopt : ChooseSpot(word, random);
    if (!spot)
        return false;

    std::vector<int> cells =
        Rules::CellsAlong(_size, spot->start, _steps[spot->direction], static_cast<int>(word.size()));
    for (size_t k = 0; k < word.size(); ++k)
        _letters[cells[k]] = word[k];
    _words.push_back(word);
    _placed.push_back({Rules::Encode(word), std::move(cells)});
    ++_wordsByDirection[spot->direction];
    _crossings += spot->crossings;
    return true;
}

int Draft::DirectionsUsed() const
{
    return static_cast<int>(std::ranges::count_if(_wordsByDirection, [](int words) { return words > 0; }));
}

bool Draft::SpellsAWordTwice() const
{
    return std::ranges::any_of(_words, [this](const std::u32string& word) {
        const auto letterAt = [this](int cell) { return _letters[cell]; };
        int readings = 0;
        for (int start = 0; start < _size.CellCount(); ++start)
        {
            if (_letters[start] != word.front())
                continue;
            // Goes through all of Rules::STEPS, not just the plan's, because a stray reading may
            // run in a direction that no word was allowed to take.
            for (const Rules::Cell step : Rules::STEPS)
            {
                const auto cells = Rules::CellsAlong(_size, _size.CellAt(start), step, static_cast<int>(word.size()));
                readings += std::ranges::equal(cells, word, {}, letterAt);
            }
        }
        const bool isPalindrome = std::equal(word.begin(), word.end(), word.rbegin());
        // A placed word accounts for one reading by itself, and a palindrome such as ANNA for two,
        // as it also reads from its last cell backward.
        return readings > (isPalindrome ? 2 : 1);
    });
}

// Refuses CAR beside SCAR, and beside TRACE, which holds it backward as RAC. An equal word is
// refused too, so no word is placed twice.
bool Draft::OverlapsAWord(const std::u32string& word) const
{
    const std::u32string backward(word.rbegin(), word.rend());
    return std::ranges::any_of(_words, [&](const std::u32string& other) {
        return Contains(other, word) || Contains(other, backward) || Contains(word, other) || Contains(backward, other);
    });
}

std::optional<Draft::Spot> Draft::ChooseSpot(const std::u32string& word, Rules::Random& random) const
{
    std::optional<Spot> best;
    // Worths drop below 0 once directions repeat, so the search cannot start from 0.
    int bestWorth = INT_MIN;
    for (size_t direction = 0; direction < _steps.size(); ++direction)
    {
        // One draw for the direction, or the straight ones would win by having more spots to be lucky with.
        const int directionWorth = random.Range(0, CHANCE) - REPEATED_DIRECTION_PENALTY * _wordsByDirection[direction];
        for (int index = 0; index < _size.CellCount(); ++index)
        {
            const Rules::Cell start = _size.CellAt(index);
            const std::optional<int> crossings = CrossingsAt(word, start, _steps[direction]);
            if (!crossings)
                continue;
            const int worth = directionWorth + CROSSING_BONUS * *crossings + random.Range(0, CHANCE);
            if (worth > bestWorth)
            {
                bestWorth = worth;
                best = Spot{start, direction, *crossings};
            }
        }
    }
    return best;
}

std::optional<int> Draft::CrossingsAt(const std::u32string& word, Rules::Cell start, Rules::Cell step) const
{
    const int length = static_cast<int>(word.size());
    // The start is a cell of the grid, so on a straight line it is enough to test the last cell.
    if (!_size.ValidPosition(start + step * (length - 1)))
        return std::nullopt;

    int crossings = 0;
    for (int k = 0; k < length; ++k)
    {
        const char32_t letter = _letters[_size.IndexOf(start + step * k)];
        if (letter != 0 && letter != word[k])
            return std::nullopt;
        crossings += letter != 0;
    }

    // Two words that overlap on one line would be drawn as a single band.
    const int stride = _size.IndexOf(step);
    const auto runsAlong = [&](const Rules::PlacedWord& other) {
        const auto isShared = [&](int cell) {
            // The stride is the step as a difference of cell indices: on a grid 7 wide, {1, 1}
            // gives 8. Four letters from index 10 cover 10, 18, 26 and 34. Cell 26 has offset 16
            // and is shared, as 16 / 8 = 2; cell 42 gives 4, past the end.
            const int offset = cell - _size.IndexOf(start);
            return offset % stride == 0 && offset / stride >= 0 && offset / stride < length;
        };
        // Absolute strides also match words that run in opposite directions. Placed words need at
        // least two cells here; Campaign drops words under three letters.
        return std::abs(other.cells[1] - other.cells[0]) == std::abs(stride) &&
               std::ranges::any_of(other.cells, isShared);
    };
    if (crossings > 0 && std::ranges::any_of(_placed, runsAlong))
        return std::nullopt;
    return crossings;
}

} // namespace LevelMaker
