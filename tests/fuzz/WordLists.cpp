// Word lists and secret-word lists, as far as a board laid out from them.
#include "fuzz/Fuzz.h"
#include "fuzz/LayOut.h"
#include "rules/WordFiles.h"

using namespace Rules;

void Fuzz(std::string_view input)
{
    constexpr GridSize SIZE{6, 7};
    Rules::Random random(1);

    // Twice, since a reader carries its open category over from one file to the next.
    WordListReader reader;
    reader.Read(input);
    WordList list = reader.Read(input);

    if (const auto drawn = list.GetRandomWords(SIZE.LongestSide(), {}, random))
    {
        Require(drawn->name != LAST_CATEGORY, "the closing category is never drawn");
        LayOut(drawn->words, SIZE);
        LayOut(list.GetWords(drawn->name, SIZE.LongestSide(), random), SIZE);
    }
    LayOut(ReadSecretWords(input), SIZE);
}
