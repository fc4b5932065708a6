// SPDX-License-Identifier: GPL-2.0-or-later
// A picture of a resistor with its colour bands, for the about window.
#pragma once

#include <QPixmap>

namespace tarvelo {

// 234 x 58 pixels, on white: 4.7 kilohm, 1%, 50 ppm in the six-band code.
QPixmap DisegnoResistoreGrande();

}  // namespace tarvelo
