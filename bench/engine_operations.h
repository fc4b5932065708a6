// SPDX-License-Identifier: GPL-2.0-or-later
// The engine's operations that run on user actions, one table for timing and counting.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "band_editing.h"
#include "colours_to_value.h"
#include "series.h"
#include "stepping.h"
#include "value_text.h"
#include "value_to_colours.h"

namespace tarvelo::bench {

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

// What one run of operations starts from and carries from one to the next.
struct Banco {
    BandState s;
    FinestraNulla w;
    double v = 4800.0;
};

// A value that walks through every decade, for the routines that take one.
inline void Avanza(double& v) {
    v = v < 9e9 ? v * 1.37 : 0.2;
}

// What the steps start from: a value, a tolerance and a coefficient as typed.
inline void TestiDelPasso(Banco& b) {
    b.w.testi = {"4.7 KW", "1%", "50ppm"};
}

struct Operazione {
    const char* nome;
    void (*prepara)(Banco&);
    void (*esegui)(Banco&);
};

inline constexpr std::array<Operazione, 10> Operazioni{{
    {"BM_ValoreStdVicino", [](Banco&) {},
     [](Banco& b) {
         benchmark::DoNotOptimize(ValoreStdVicino(b.s, b.w, b.v, 0.5));
         Avanza(b.v);
     }},
    {"BM_LeggiValore",
     [](Banco& b) {
         b.w.testi = {" 4.75 KW", "0.25%", "50ppm"};
     },
     [](Banco& b) { benchmark::DoNotOptimize(LeggiValore(b.w)); }},
    {"BM_FormattaValore",
     [](Banco& b) {
         b.s.IdxBanda4 = 1;
         b.v = 4750.00001;
     },
     [](Banco& b) {
         benchmark::DoNotOptimize(FormattaValore(b.s, b.v));
         Avanza(b.v);
     }},
    {"BM_ConvertiValore", [](Banco&) {},
     [](Banco& b) {
         b.w.testi = {"4800", "1%", "50"};
         ConvertiValore(b.s, b.w);
     }},
    {"BM_ColoriAValore", [](Banco& b) { b.s.IdxBanda5 = 3; }, [](Banco& b) { ColoriAValore(b.s, b.w); }},
    {"BM_Banda1MouseDownConRicalcolo", [](Banco& b) { b.s.RicalcoloAuto = true; },
     [](Banco& b) { Banda1MouseDown(b.s, b.w, MouseButton::Left); }},
    {"BM_BNextValClick", TestiDelPasso, [](Banco& b) { BNextValClick(b.s, b.w); }},
    {"BM_BPrevValClick", TestiDelPasso, [](Banco& b) { BPrevValClick(b.s, b.w); }},
    {"BM_TollDownClick", TestiDelPasso, [](Banco& b) { TollDownClick(b.s, b.w); }},
    {"BM_CTDownClick", TestiDelPasso, [](Banco& b) { CTDownClick(b.s, b.w); }},
}};

}  // namespace tarvelo::bench
