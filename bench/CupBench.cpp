// The season table of a cup over 10, 100 and 1,000 contests of 50 participants each
// (500, 5,000 and 50,000 results), in memory: making the table from the contests'
// placings with the default rule, best six results and two aliases. The pilots come from
// a pool of 200 (a region's pilots over the years), each contest takes 50 of them and
// every tenth placing is shared. items_per_second is results per second: equal figures
// for the three sizes mean the cost grows linearly with the results.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "CupLines.h"
#include "CupStandings.h"

namespace {

using namespace qm7;

constexpr int PoolSize = 200;
constexpr int ContestSize = 50;

std::vector<CupContest> MakeSeason(int contests) {
    std::vector<CupContest> season;
    uint32_t seed = 12345;
    const auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int c = 0; c < contests; ++c) {
        std::vector<int> pool(PoolSize);
        for (int i = 0; i < PoolSize; ++i)
            pool[i] = i;
        CupContest contest{"Wettbewerb " + std::to_string(c + 1), {}};
        for (int place = 1; place <= ContestSize; ++place) {
            const std::size_t pick = place - 1 + next() % (PoolSize - place + 1);
            std::swap(pool[place - 1], pool[pick]);
            const int pilot = pool[place - 1];
            const int32_t shown = place % 10 == 0 ? place - 1 : place;
            contest.entries.push_back(
                {"Pilot " + std::to_string(pilot), "Verein " + std::to_string(pilot % 20), shown});
        }
        season.push_back(std::move(contest));
    }
    return season;
}

void BM_CupTable(benchmark::State& bench) {
    const int contests = static_cast<int>(bench.range(0));
    const std::vector<CupContest> season = MakeSeason(contests);
    CupRule rule;
    rule.bestCount = 6;
    rule.aliases = {{"pilot 1", "verein 1", "Pilot 21", "Verein 1"},
                    {"Pilot 2", "Verein 2", "Pilot 22", "Verein 2"}};
    for (auto _ : bench) {
        const CupTable table = MakeCupTable(rule, season);
        benchmark::DoNotOptimize(table.rows.data());
    }
    bench.SetItemsProcessed(bench.iterations() * contests * ContestSize);
}
BENCHMARK(BM_CupTable)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The table's text lines as well, as the window and qm7-cli show them.
void BM_CupTableWithLines(benchmark::State& bench) {
    const int contests = static_cast<int>(bench.range(0));
    const std::vector<CupContest> season = MakeSeason(contests);
    const CupRule rule;
    for (auto _ : bench) {
        const std::vector<std::string> lines = CupTableLines(MakeCupTable(rule, season));
        benchmark::DoNotOptimize(lines.data());
    }
    bench.SetItemsProcessed(bench.iterations() * contests * ContestSize);
}
BENCHMARK(BM_CupTableWithLines)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
