// SPDX-License-Identifier: GPL-2.0-or-later
// The standard series E3 to E192 and the search for the nearest standard value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "band_state.h"
#include "window_ops.h"

namespace tarvelo {

// One decade of each series, as three-digit mantissas (4.7 is 470).
extern const std::span<const std::int16_t> TabE3;
extern const std::span<const std::int16_t> TabE6;
extern const std::span<const std::int16_t> TabE12;
extern const std::span<const std::int16_t> TabE24;
extern const std::span<const std::int16_t> TabE48;
extern const std::span<const std::int16_t> TabE96;
extern const std::span<const std::int16_t> TabE192;

// The series of a tolerance index; any index that is none of the ten gives E24.
std::span<const std::int16_t> SerieToll(int idxToll);

// 10^e by repeated multiplication, so that 10^3 is exactly 1000.
double PotenzaDiDieci(std::int16_t e);

struct ValoreStd {
    double valore;
    std::int16_t idxSerie;
};

// The nearest value of the series of a tolerance index 0..9, without touching
// the state or the window; nothing for a value of zero or less.
std::optional<ValoreStd> CercaValoreStd(double valore, int idxToll);

// Takes a value that CercaValoreStd found for a tolerance index as
// ValoreStdVicino takes it: Banda5 painted for the tolerance, the place kept.
double AdottaValoreStd(BandState& s, WindowOps& w, double tolleranza, const ValoreStd& trovato);

// The nearest standard value of the series of a tolerance, remembered in
// IdxSerie. A tolerance that is none of the ten, or a value of zero or less,
// gives the value back unchanged and leaves IdxSerie as it was.
double ValoreStdVicino(BandState& s, WindowOps& w, double valore, double tolleranza);

}  // namespace tarvelo
