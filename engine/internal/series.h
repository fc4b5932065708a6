// SPDX-License-Identifier: GPL-2.0-or-later
// The search for the nearest standard value of a series.
#pragma once

#include <cstdint>
#include <optional>

#include "band_state.h"
#include "standard_series.h"
#include "window_ops.h"

namespace tarvelo {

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
