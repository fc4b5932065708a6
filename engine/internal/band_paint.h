// SPDX-License-Identifier: GPL-2.0-or-later
// One way to colour each kind of band from its index in the colour tables.
#pragma once

#include <cstdint>

#include "colour_tables.h"
#include "window_ops.h"

namespace tarvelo {

// Bands 1 to 4: a digit or the multiplier, 0..11.
inline void ColoraCifra(WindowOps& w, Band b, std::int16_t idx) {
    w.SetBandColour(b, ColoriBanda[static_cast<std::size_t>(idx)]);
}

// Band 5: a tolerance, 0..9.
inline void ColoraToll(WindowOps& w, std::int16_t idx) {
    w.SetBandColour(Band::Banda5, ColoriToll[static_cast<std::size_t>(idx)]);
}

// Band 6: a temperature coefficient, 0..7.
inline void ColoraCoeffT(WindowOps& w, std::int16_t idx) {
    w.SetBandColour(Band::Banda6, ColoriCoeffT[static_cast<std::size_t>(idx)]);
}

}  // namespace tarvelo
