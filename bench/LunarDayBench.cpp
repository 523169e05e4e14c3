// The cost of one CLunarDay, festival lookup included, for dates early, in the middle
// and at the end of the range.

#include "calendar/CLunarDay.h"
#include "calendar/FestivalList.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace
{
void BM_CLunarDay(benchmark::State& state)
{
    const int year = static_cast<int>(state.range(0));
    const int month = static_cast<int>(state.range(1));
    const int day = static_cast<int>(state.range(2));
    for (auto _ : state)
    {
        CLunarDay lunarDay(year, month, day, LoadFestivalList());
        benchmark::DoNotOptimize(lunarDay);
    }
}
BENCHMARK(BM_CLunarDay)->Args({1900, 2, 1})->Args({2024, 9, 17})->Args({2101, 1, 28});
} // namespace

// The festival table is loaded from data/Feast.txt, as the program loads it from its
// current directory.
int main(int argc, char** argv)
{
    if (chdir(TIKORA_DATA_DIR) != 0 || LoadFestivalList().Entries().empty())
    {
        std::fprintf(stderr, "calendar_bench: no festival table in %s\n", TIKORA_DATA_DIR);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
