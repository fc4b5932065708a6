// SPDX-License-Identifier: GPL-2.0-or-later
// Time of the engine's routines that run on every user action.
#include <benchmark/benchmark.h>

#include "engine_operations.h"

int main(int argc, char** argv) {
    for (const auto& op : tarvelo::bench::Operazioni) {
        benchmark::RegisterBenchmark(op.nome, [&op](benchmark::State& state) {
            tarvelo::bench::Banco banco;
            op.prepara(banco);
            for (auto _ : state) op.esegui(banco);
        });
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
