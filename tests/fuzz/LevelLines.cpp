// Level files, and the difficulty table that gives their boards a size.
#include "fuzz/Fuzz.h"
#include "rules/BoardDifficulty.h"
#include "rules/Letters.h"
#include "rules/LevelFile.h"

using namespace Rules;

namespace
{
// The cells are indices into the level's letters, and at() throws on one outside the grid, which
// also ends the run.
void RequireOnGrid(const std::vector<PlacedWord>& words, const Level& level, GridSize size)
{
    for (const PlacedWord& placed : words)
    {
        std::u32string spelled;
        for (const int cell : placed.cells)
            spelled += level.letters.at(cell);
        Require(Encode(spelled) == placed.word, "a word's cells spell it");
        // Looks only at the first and last cell, as a drag does: a word of four letters needs
        // exactly four cells from one to the other.
        Require(CellsBetween(size.CellAt(placed.cells.front()), size.CellAt(placed.cells.back())).size() ==
                    spelled.size(),
                "one drag covers a word");
    }
}

void Read(std::string_view text, int number, const BoardDifficultyLevel& board)
{
    // A refused text is a fair outcome for any bytes. The promises below bind only a level that
    // was accepted.
    const Result<Level> level = ReadLevel(text, "levels", number, board.Size(), board.WordsToFindCount);
    if (!level)
        return;

    Require(std::ssize(level->words) == board.WordsToFindCount, "a level lists as many words as its goal");
    RequireOnGrid(level->words, *level, board.Size());
    RequireOnGrid(level->secretWords, *level, board.Size());
    // Written out and parsed again, the level must compare equal, so the writer may not lose
    // anything that the reader keeps.
    const Result<Level> again = ParseLevelLine(FormatLevelLine(*level), board.Size(), board.WordsToFindCount);
    Require(again && *again == *level, "a level is read back as it was written");
}
} // namespace

void Fuzz(std::string_view input)
{
    Read(input, 1, {5, 5, 1, 4});
    Read(input, 2, {3, 2, 1, 1});

    // Here the roles change: the input is the table and the level line is fixed, so a board of
    // whatever size the table gives meets the level reader.
    if (const auto table = ParseBoardDifficulty(input, "table"))
        Read("PETS@CAT@0#1#2@CAT", 1, table->ForLevel(1));
}
