// SPDX-License-Identifier: GPL-2.0-or-later
// What the bands show, in words: each band's colour and meaning, and the whole resistor.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "band_state.h"
#include "window_ops.h"

namespace tarvelo {

// The Italian names of the colours of ColoriBanda, as the colour-code table
// writes them, in lower case.
inline constexpr std::array<std::string_view, 12> NomiColori{
    "nero", "marrone", "rosso", "arancione", "giallo", "verde", "blu", "viola", "grigio", "bianco", "argento", "oro",
};

// "giallo — 4", "rosso — ×100", "oro — 5%", "nero — 200 ppm", "assente";
// band 5 without a band of its own says its tolerance: "assente — 20%".
std::string DescriviBanda(const BandState& s, Band banda);

// The colours of the bands drawn, in order, named as DescriviBanda names them;
// absent bands are left out.
std::vector<std::string> ColoriPresenti(const BandState& s);

// The resistor the bands show, in one line: value, tolerance, coefficient when
// there is one, then the colours of the bands in order, named as DescriviBanda
// names them: "4.7 KΩ 5% — giallo viola rosso oro".
std::string DescriviResistore(const BandState& s);

}  // namespace tarvelo
