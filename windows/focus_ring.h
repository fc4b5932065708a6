// SPDX-License-Identifier: GPL-2.0-or-later
// The focus ring of the bands, the push buttons and the colour-code table's cells.
#pragma once

class QPainter;
class QRect;

namespace tarvelo {

// Black and white side by side, just inside the rectangle: one of the two
// stands out from any fill. Thicker as the control grows.
void DisegnaAnelloFuoco(QPainter& p, const QRect& r);

}  // namespace tarvelo
