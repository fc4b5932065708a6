// SPDX-License-Identifier: GPL-2.0-or-later
// The focus ring of the bands, the push buttons and the colour-code table's cells.
#include "focus_ring.h"

#include <QPainter>

#include <algorithm>

namespace tarvelo {

void DisegnaAnelloFuoco(QPainter& p, const QRect& r) {
    const int spessore = std::max(1, std::min(r.width(), r.height()) / 16);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    const int dentro = 2 * spessore;
    const QRect nero = r.adjusted(dentro, dentro, -dentro - spessore, -dentro - spessore);
    p.setPen(QPen(Qt::black, spessore, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(nero);
    p.setPen(QPen(Qt::white, spessore, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(nero.adjusted(spessore, spessore, -spessore, -spessore));
    p.restore();
}

}  // namespace tarvelo
