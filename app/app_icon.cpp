// SPDX-License-Identifier: GPL-2.0-or-later
// The program's icon: a resistor with its colour bands.
#include "app_icon.h"

#include <QPainter>

#include "colour_tables.h"
#include "qt_colour.h"

namespace tarvelo {

QImage ImmagineResistore(int lato) {
    QImage pm(lato, lato, QImage::Format_ARGB32_Premultiplied);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 32.0, lato / 32.0);
    // Leads, then the body with rounded ends, then the bands of 4.7 kilohm 5%.
    p.setPen(QPen(Colore(0x00909090), 2));
    p.drawLine(QPointF(0, 16), QPointF(32, 16));
    p.setPen(QPen(QColor(120, 110, 90), 1));
    p.setBrush(Colore(ColoreCorpo));
    p.drawRoundedRect(QRectF(5.5, 9.5, 21, 13), 5, 5);
    p.setPen(Qt::NoPen);
    const std::uint32_t bande[] = {ColoriBanda[4], ColoriBanda[7], ColoriBanda[2], ColoriToll[1]};
    const double x[] = {9, 13, 17, 22};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(Colore(bande[i]));
        p.drawRect(QRectF(x[i], 10, 2.5, 12));
    }
    p.end();
    return pm;
}

QPixmap DisegnoResistore(int lato) { return QPixmap::fromImage(ImmagineResistore(lato)); }

QIcon IconaTarvelo() {
    QIcon icona;
    for (const int lato : {16, 32, 48, 64}) icona.addPixmap(DisegnoResistore(lato));
    return icona;
}

}  // namespace tarvelo
