// SPDX-License-Identifier: GPL-2.0-or-later
// A picture of a resistor with its colour bands, for the about window.
#include "resistor_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "colour_tables.h"
#include "qt_colour.h"

namespace tarvelo {

// Paints from back to front on a white pixmap: the lead, the body over it, then six bands clipped
// to the body's outline. Body and bands each get a vertical gradient, lighter at the top and
// darker at the bottom, so that together they read as one cylinder.
QPixmap DisegnoResistoreGrande() {
    QPixmap pm(234, 58);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Leads with a little shine.
    QLinearGradient filo(0, 25, 0, 33);
    filo.setColorAt(0, QColor(235, 235, 235));
    filo.setColorAt(1, QColor(150, 150, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(filo);
    p.drawRect(QRectF(0, 26, 234, 6));
    // The body: rounded ends, shaded like a cylinder.
    QPainterPath corpo;
    corpo.addRoundedRect(QRectF(36, 6, 162, 46), 18, 18);
    QLinearGradient ombra(0, 6, 0, 52);
    ombra.setColorAt(0, Colore(ColoreCorpo).lighter(115));
    ombra.setColorAt(0.5, Colore(ColoreCorpo));
    ombra.setColorAt(1, Colore(ColoreCorpo).darker(130));
    p.setBrush(ombra);
    p.setPen(QPen(Colore(ColoreCorpo).darker(160), 1));
    p.drawPath(corpo);
    // From here on only the inside of the body is painted, so each band can be a plain rectangle
    // from 0 to 58 and still follow the body's outline.
    p.setClipPath(corpo);
    p.setPen(Qt::NoPen);
    const std::uint32_t bande[] = {ColoriBanda[4], ColoriBanda[7], ColoriBanda[0],
                                   ColoriBanda[2], ColoriToll[3],  ColoriCoeffT[2]};
    // Left edges of the bands, matched by index with the colours above. Each band is 10 wide: the
    // first four leave gaps of 8, then come gaps of 22 and 14, and the last ends at 178, inside
    // the body's right edge at 198.
    const double x[] = {58, 76, 94, 112, 144, 168};
    for (int i = 0; i < 6; ++i) {
        QLinearGradient banda(0, 6, 0, 52);
        banda.setColorAt(0, Colore(bande[i]).lighter(120));
        banda.setColorAt(0.5, Colore(bande[i]));
        banda.setColorAt(1, Colore(bande[i]).darker(140));
        p.setBrush(banda);
        p.drawRect(QRectF(x[i], 0, 10, 58));
    }
    return pm;
}

}  // namespace tarvelo
