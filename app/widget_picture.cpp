// SPDX-License-Identifier: GPL-2.0-or-later
// Widgets that are costly to paint, painted once per look and kept as pictures.
#include "widget_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace tarvelo {

QString AspettoOpzione(const QStyleOption& o) {
    return QStringLiteral("%1|%2|%3|%4|")
        .arg(int(o.state))
        .arg(int(o.direction))
        .arg(o.palette.cacheKey())
        .arg(int(o.palette.currentColorGroup()));
}

void CacheQuadri::Dipingi(QWidget* w, const QPaintEvent& evento, const QString& aspetto, const Pittura& dipingi) {
    if (!attiva_ || evento.region() != QRegion(w->rect())) {
        dipingi();
        return;
    }
    // The first time a look is painted, at any size, nothing more is done:
    // that is every step of a drag.
    const QString aspettoIntero = QStringLiteral("%1x%2|").arg(w->width()).arg(w->height()) + aspetto;
    if (visti_.Nuova(aspettoIntero)) {
        dipingi();
        return;
    }
    QImage* dispositivo = nullptr;
    QRect zona;
    {
        QPainter sonda(w);
        dispositivo = ImmagineRaster(sonda);
        const QTransform t = sonda.deviceTransform();
        zona = w->rect().translated(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    }
    // All of it on the image, or a copy would not hold all it painted.
    if (!dispositivo || !dispositivo->rect().contains(zona)) {
        dipingi();
        return;
    }
    // What lies under it already shows through its rounded corners.
    const QString chiave = visti_.SulFondo(*dispositivo, zona, aspettoIntero);
    if (const QImage* fatto = quadri_.object(chiave)) {
        QPainter p(w);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, *fatto);
        return;
    }
    dipingi();
    auto* nuovo = new QImage(dispositivo->copy(zona));
    quadri_.insert(chiave, nuovo, nuovo->sizeInBytes());  // dropped if larger than the whole cache
}

}  // namespace tarvelo
