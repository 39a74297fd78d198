#pragma once

#include "fuzz/Fuzz.h"
#include "rules/Letters.h"
#include "rules/PlacementSearch.h"

/// Runs one pass of the search, and requires that the words it places can be read on its grid.
inline void LayOut(const std::vector<std::string>& words, Rules::GridSize size)
{
    Rules::Random random(1);
    Rules::PlacementSearch search(size, words, 1, 0);
    search.RunPass(random);

    const std::u32string letters = search.Letters();
    for (const Rules::PlacedWord& placed : search.PlacedWords())
    {
        std::u32string spelled;
        for (const int cell : placed.cells)
            spelled += letters.at(cell);
        Require(Rules::Encode(spelled) == placed.word, "a placed word's cells spell it");
    }
}
