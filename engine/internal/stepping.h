// SPDX-License-Identifier: GPL-2.0-or-later
// Stepping through standard values, tolerances and temperature coefficients.
#pragma once

#include "band_state.h"
#include "window_ops.h"

namespace tarvelo {

// "Valore Successivo" / "Valore Precedente" and the arrows beside Value: one
// place on in the series of the tolerance, across decades, wrapping at the ends
// of the range.
void BNextValClick(BandState& s, WindowOps& w);
void BPrevValClick(BandState& s, WindowOps& w);

// The arrows beside Toll: the tolerance text after (down) or before (up) the
// one Toll shows, then the code of the nearest standard value for it.
void TollDownClick(BandState& s, WindowOps& w);
void TollUpClick(BandState& s, WindowOps& w);

// The arrows beside CoeffT: the coefficient text after (down) or before (up)
// the one CoeffT shows, then the five-band code of the nearest standard value.
void CTDownClick(BandState& s, WindowOps& w);
void CTUpClick(BandState& s, WindowOps& w);

}  // namespace tarvelo
