// SPDX-License-Identifier: GPL-2.0-or-later
// Presses on the six bands: each band's colour cycle and the rules between bands.
#pragma once

#include "band_state.h"
#include "window_ops.h"

namespace tarvelo {

void Banda1MouseDown(BandState& s, WindowOps& w, MouseButton b);
void Banda2MouseDown(BandState& s, WindowOps& w, MouseButton b);
void Banda3MouseDown(BandState& s, WindowOps& w, MouseButton b);
void Banda4MouseDown(BandState& s, WindowOps& w, MouseButton b);
void Banda5MouseDown(BandState& s, WindowOps& w, MouseButton b);
void Banda6MouseDown(BandState& s, WindowOps& w, MouseButton b);

// The handler of a band by its name.
void BandaMouseDown(BandState& s, WindowOps& w, Band band, MouseButton b);

}  // namespace tarvelo
