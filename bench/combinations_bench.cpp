// SPDX-License-Identifier: GPL-2.0-or-later
// Time of the search for the best series and parallel combinations.
#include <benchmark/benchmark.h>

#include <string>

#include "combinations.h"

namespace tarvelo {
namespace {

// Targets that no single part hits, spread over the default range.
constexpr const char* Obiettivi[] = {"3.1416K", "47.3", "123456", "7.77M", "1.9"};

void BM_CercaCombinazioni(benchmark::State& state) {
    RichiestaCombinazioni r;
    r.serie = static_cast<int>(state.range(0));
    r.parti = static_cast<int>(state.range(1));
    std::size_t i = 0;
    for (auto _ : state) {
        r.obiettivo = Obiettivi[i++ % std::size(Obiettivi)];
        const EsitoCombinazioni e = CercaCombinazioni(r);
        benchmark::DoNotOptimize(e.migliori.data());
    }
    state.SetLabel(std::string(SerieParti[static_cast<std::size_t>(r.serie)].nome) + ", " + std::to_string(r.parti) +
                   " parts, 1 ohm to 10 megaohm");
}
// Two parts in every series; three and four in E192, the largest.
BENCHMARK(BM_CercaCombinazioni)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {2}})
    ->Args({6, 3})
    ->Args({6, 4})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvelo

BENCHMARK_MAIN();
