// SPDX-License-Identifier: GPL-2.0-or-later
// Time of the engine's routines that run on every user action.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "band_editing.h"
#include "series.h"
#include "value_text.h"
#include "value_to_colours.h"

namespace tarvelo {
namespace {

// The cheapest window that still keeps the texts the engine reads back.
class FinestraNulla final : public WindowOps {
public:
    std::array<std::string, NumeroEdit> testi{"1.0 W", "20%", ""};
    void SetBandColour(Band, std::uint32_t colour) override { benchmark::DoNotOptimize(colour); }
    void SetBandPresent(Band) override {}
    void SetBandAbsent(Band) override {}
    void SetBandOutline(Band, bool) override {}
    [[nodiscard]] std::string GetEditText(Edit e) const override { return testi[static_cast<std::size_t>(Indice(e))]; }
    void SetEditText(Edit e, std::string_view t) override { testi[static_cast<std::size_t>(Indice(e))] = t; }
    void ShowError(std::string_view, std::string_view) override {}
};

void BM_ValoreStdVicino(benchmark::State& state) {
    BandState s;
    FinestraNulla w;
    double v = 4800.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ValoreStdVicino(s, w, v, 0.5));
        v = v < 9e9 ? v * 1.37 : 0.2;
    }
}
BENCHMARK(BM_ValoreStdVicino);

void BM_LeggiValore(benchmark::State& state) {
    FinestraNulla w;
    w.testi = {" 4.75 KW", "0.25%", "50ppm"};
    for (auto _ : state) benchmark::DoNotOptimize(LeggiValore(w));
}
BENCHMARK(BM_LeggiValore);

void BM_FormattaValore(benchmark::State& state) {
    BandState s;
    s.IdxBanda4 = 1;
    double v = 4750.00001;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormattaValore(s, v));
        v = v < 9e9 ? v * 1.37 : 0.2;
    }
}
BENCHMARK(BM_FormattaValore);

void BM_ConvertiValore(benchmark::State& state) {
    BandState s;
    FinestraNulla w;
    for (auto _ : state) {
        w.testi = {"4800", "1%", "50"};
        ConvertiValore(s, w);
    }
}
BENCHMARK(BM_ConvertiValore);

void BM_Banda1MouseDownConRicalcolo(benchmark::State& state) {
    BandState s;
    s.RicalcoloAuto = true;
    FinestraNulla w;
    for (auto _ : state) Banda1MouseDown(s, w, MouseButton::Left);
}
BENCHMARK(BM_Banda1MouseDownConRicalcolo);

}  // namespace
}  // namespace tarvelo

BENCHMARK_MAIN();
