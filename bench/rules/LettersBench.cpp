/*
 * Times the upper-casing of one Cyrillic word, whose letters take two bytes each in UTF-8.
 */
#include "rules/Letters.h"

#include <benchmark/benchmark.h>

namespace
{

void UpperCaseAWord(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Rules::ToUpper("черепаха"));
}
BENCHMARK(UpperCaseAWord);

} // namespace
