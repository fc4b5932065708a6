// SPDX-License-Identifier: GPL-2.0-or-later
// Time of the main window's rescaling to a 4K client area.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "resval.h"

namespace {

void BM_FormResizeTo4K(benchmark::State& state) {
    tarvelo::TMainForm f;
    f.show();
    QWidget* client = f.Client();
    for (auto _ : state) {
        state.PauseTiming();
        client->resize(632, 325);
        QApplication::processEvents();
        state.ResumeTiming();
        client->resize(3840, 2160);  // runs FormResize at once
    }
}
BENCHMARK(BM_FormResizeTo4K)->Unit(benchmark::kMillisecond);

// A drag of the window's corner: every step a size not seen before, so no
// font comes from a cache.
void BM_FormResizeDrag(benchmark::State& state) {
    tarvelo::TMainForm f;
    f.show();
    QWidget* client = f.Client();
    int passo = 0;
    for (auto _ : state) {
        ++passo;
        client->resize(632 + passo % 3000, 325 + (passo / 3000) % 1500 + passo % 7);
    }
}
BENCHMARK(BM_FormResizeDrag)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
