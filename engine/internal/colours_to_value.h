// SPDX-License-Identifier: GPL-2.0-or-later
// From the bands as set to the value, tolerance and coefficient texts.
#pragma once

#include "band_state.h"
#include "window_ops.h"

namespace tarvelo {

// "Colori  => Valore". With SoloStandard on, the value moves to the nearest
// standard value and the bands are redrawn for it, unless the code cannot show
// that value: then the texts describe the bands as they are.
void ColoriAValore(BandState& s, WindowOps& w);

// The ohms the bands stand for as they are: the code's own value, before the
// small amount ColoriAValore adds for its text.
double ValoreDelleBande(const BandState& s);

}  // namespace tarvelo
