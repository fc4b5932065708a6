// SPDX-License-Identifier: GPL-2.0-or-later
// The standard series E3 to E192 and the search for the nearest standard value.
#include "series.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "decimal.h"
#include "value_text.h"

namespace tarvelo {

namespace {

// The published IEC 60063 lists, not the rounding formula 10^(i/N).
constexpr std::array<std::int16_t, 3> E3{100, 220, 470};
// Every table here has to stay in ascending order, because CercaValoreStd bisects it, and has to
// begin with 100, because a step into the next decade lands on place 0.
constexpr std::array<std::int16_t, 6> E6{100, 150, 220, 330, 470, 680};
constexpr std::array<std::int16_t, 12> E12{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};
constexpr std::array<std::int16_t, 24> E24{100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300,
                                           330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910};
constexpr std::array<std::int16_t, 48> E48{
    100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169, 178, 187, 196, 205,
    215, 226, 237, 249, 261, 274, 287, 301, 316, 332, 348, 365, 383, 402, 422, 442,
    464, 487, 511, 536, 562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
// The order is also the EIA-96 numbering: a code's two digits are the place in this table plus
// one, so moving an entry would change what printed codes mean.
constexpr std::array<std::int16_t, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
    147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
    215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
    316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
    464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};
constexpr std::array<std::int16_t, 192> E192{
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120,
    121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145,
    147, 149, 150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176,
    178, 180, 182, 184, 187, 189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213,
    215, 218, 221, 223, 226, 229, 232, 234, 237, 240, 243, 246, 249, 252, 255, 258,
    261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294, 298, 301, 305, 309, 312,
    316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370, 374, 379,
    383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459,
    464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673,
    681, 690, 698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816,
    825, 835, 845, 856, 866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988};

}  // namespace

// The spans only view the arrays above, which live as long as the program, so a copy returned by
// SerieToll stays valid.
const std::span<const std::int16_t> TabE3{E3};
const std::span<const std::int16_t> TabE6{E6};
const std::span<const std::int16_t> TabE12{E12};
const std::span<const std::int16_t> TabE24{E24};
const std::span<const std::int16_t> TabE48{E48};
const std::span<const std::int16_t> TabE96{E96};
const std::span<const std::int16_t> TabE192{E192};

// Indices 0 to 7 run from coarser to finer series, while 8 and 9 hold the two coarsest.
// BNextValClick passes the result of CercaToll without checking it, so the default also decides
// how an unlisted tolerance steps.
std::span<const std::int16_t> SerieToll(int idxToll) {
    switch (idxToll) {
        case 0: return E12;
        case 1: return E24;
        case 2: return E48;
        case 3: return E96;
        case 4:
        case 5:
        case 6:
        case 7: return E192;
        case 8: return E3;
        case 9: return E6;
        default: return E24;
    }
}

// A negative power is one division by an exact power, so it is rounded once: -2 gives 1.0 / 100.
// Multiplying by 0.1 again and again would add an error at each turn.
double PotenzaDiDieci(std::int16_t e) {
    double p = 1.0;
    const int volte = std::abs(static_cast<int>(e));
    for (int i = 0; i < volte; ++i) p *= 10.0;
    return e < 0 ? 1.0 / p : p;
}

std::optional<ValoreStd> CercaValoreStd(double valore, int idxToll) {
    // The negated comparison turns NaN away as well, since NaN > 0.0 is false.
    if (!(valore > 0.0)) return std::nullopt;
    const Decimale d(valore);
    // The whole value, as the fifteen digits of its decimal form, against the
    // table entries of its decade scaled to the same units: an entry is the
    // first three of those digits.
    constexpr std::int64_t Scala = 1'000'000'000'000;
    auto e = static_cast<std::int16_t>(d.Decade());
    const std::int64_t m = d.Mantissa();
    const auto tab = SerieToll(idxToll);
    const auto scalato = [&](std::size_t i) { return tab[i] * Scala; };

    // The nearest entry; of two at equal distance the upper one, so that a
    // value halfway between two table values goes up.
    const auto sopra =
        std::lower_bound(tab.begin(), tab.end(), m, [](std::int16_t t, std::int64_t v) { return t * Scala < v; });
    std::size_t j = static_cast<std::size_t>(sopra - tab.begin());
    // The lower neighbour wins only when strictly nearer. In E12, 125 lies 5 from 120 and 25 from
    // 150, so it steps back to 120; 135 lies 15 from both and stays on 150. Past the last entry
    // there is no upper neighbour, and j > 0 keeps j - 1 inside the table.
    if (sopra == tab.end() || (j > 0 && scalato(j) - m > m - scalato(j - 1))) --j;
    const std::int64_t best = std::abs(scalato(j) - m);
    // Strictly nearer to the next decade; halfway stays on the last value.
    if (1000 * Scala - m < best) {
        // In E12, 965 is 145 from 820 but 35 from 1000, so it becomes the 100 of the next decade;
        // 910 is 90 from both and stays on 820.
        ++e;
        j = 0;
    }
    // Entries carry two digits after the first, hence e - 2: entry 470 in decade 0 is 0.01 times
    // 470, or 4.7.
    return ValoreStd{PotenzaDiDieci(static_cast<std::int16_t>(e - 2)) * tab[j], static_cast<std::int16_t>(j)};
}

double AdottaValoreStd(BandState& s, WindowOps& w, double tolleranza, const ValoreStd& trovato) {
    // Called for its effect on the window alone; the search is already done, so the index it
    // returns is not needed.
    CercaToll(w, tolleranza);
    s.IdxSerie = trovato.idxSerie;
    return trovato.valore;
}

double ValoreStdVicino(BandState& s, WindowOps& w, double valore, double tolleranza) {
    // This runs before the value is looked at, so its effect on the window remains even when the
    // value is then given back unchanged.
    const int t = CercaToll(w, tolleranza);
    if (t < 0) return valore;
    const auto trovato = CercaValoreStd(valore, t);
    if (!trovato) return valore;
    s.IdxSerie = trovato->idxSerie;
    return trovato->valore;
}

}  // namespace tarvelo
