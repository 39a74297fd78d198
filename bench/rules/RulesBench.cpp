/*
 * Times two parts of the rules: a pass of the search that places words on a grid, and the reading
 * of the word lists of all languages. The search is built once and goes on from pass to pass,
 * while the lists are read from disk by a new reader in each iteration.
 */
#include "rules/PlacementSearch.h"
#include "rules/WordFiles.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

namespace
{

// The files are numbered from 0, so this reads language0.txt to language7.txt.
constexpr int LANGUAGE_COUNT = 8;

std::string ReadWordListFile(int language)
{
    // The folder is a string literal that the compiler joins to the next one, so the path does not
    // hang on the working directory.
    const std::ifstream file(LETTERGRID_SOURCE_DIR "/assets/Languages/language" + std::to_string(language) + ".txt");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// Budget: 14 microseconds.
void SearchPassOf30WordsOn7x7(benchmark::State& state)
{
    const std::vector<std::string> words{
        "ANT",    "BEE",    "CAT",    "DOG",    "OWL",    "BEAR",    "DEER",    "FROG",    "GOAT",    "LION",
        "WOLF",   "CAMEL",  "EAGLE",  "HORSE",  "MOUSE",  "OTTER",   "SHEEP",   "TIGER",   "BADGER",  "DONKEY",
        "LIZARD", "MONKEY", "RABBIT", "TURTLE", "WALRUS", "GIRAFFE", "DOLPHIN", "GORILLA", "LEOPARD", "PENGUIN"};
    const Rules::GridSize size{7, 7};
    // A fixed seed gives each run the same sequence of passes, which keeps runs comparable.
    Rules::Random random(1);
    Rules::PlacementSearch search(size, words, 10, Rules::MinOverlaps(size));
    for (auto _ : state)
    {
        search.RunPass(random);
        benchmark::DoNotOptimize(search.Overlaps());
    }
}
BENCHMARK(SearchPassOf30WordsOn7x7)->Unit(benchmark::kMicrosecond);

/// Budget: 5 milliseconds, the files' reading included.
void ReadAllWordLists(benchmark::State& state)
{
    for (auto _ : state)
    {
        Rules::WordListReader reader;
        for (int language = 0; language < LANGUAGE_COUNT; ++language)
            benchmark::DoNotOptimize(reader.Read(ReadWordListFile(language)));
    }
}
BENCHMARK(ReadAllWordLists)->Unit(benchmark::kMillisecond);

} // namespace
