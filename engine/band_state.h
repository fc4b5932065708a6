// SPDX-License-Identifier: GPL-2.0-or-later
// The engine's whole mutable state: what each band shows and the two options.
#pragma once

#include <cstdint>

namespace tarvelo {

// One instance, owned by the main window for the whole run; it starts as the
// resistor brown, black, gold with 20% tolerance and no coefficient (1.0 ohm).
struct BandState {
    std::int16_t IdxBanda1 = 1;   // first digit, 1..9
    std::int16_t IdxBanda2 = 0;   // second digit, 0..9
    std::int16_t IdxBanda3 = 11;  // multiplier 0..11 without band 4, third digit 0..9 with it
    std::int16_t IdxBanda4 = 12;  // multiplier 0..11; 12 = absent
    std::int16_t IdxBanda5 = 9;   // tolerance index 0..9
    std::int16_t IdxBanda6 = 8;   // coefficient index 0..7; 8 = absent; -1, -2 left by a conversion
    std::int16_t IdxSerie = 0;    // place of the shown value in its series
    std::int16_t IdxToll = 9;     // where the tolerance spin stands, 0..9
    std::int16_t IdxCoeffT = 8;   // where the coefficient spin stands, 0..8 (8 = none)
    bool SoloStandard = true;
    bool RicalcoloAuto = false;
};

}  // namespace tarvelo
