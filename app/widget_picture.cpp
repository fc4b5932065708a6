// SPDX-License-Identifier: GPL-2.0-or-later
// Widgets that are costly to paint, painted once per look and kept as pictures.
#include "widget_picture.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QTimer>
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
    const QString aspettoIntero = QStringLiteral("%1x%2|").arg(w->width()).arg(w->height()) + aspetto;
    if (sondando_) {
        sondato_ = aspettoIntero;
        dipingi();
        return;
    }
    if (!attiva_ || evento.region() != QRegion(w->rect())) {
        dipingi();
        return;
    }
    // The first time a look is painted, at any size, nothing more is done:
    // that is every step of a drag.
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
    const auto copia = [w](const QImage& fatto) {
        QPainter p(w);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, fatto);
    };
    // What lies under it already shows through its rounded corners.
    QString chiave;
    if (const std::vector<QRect>* t = trasparenze_.object(aspettoIntero)) {
        chiave = visti_.SulFondo(*dispositivo, zona.topLeft(), *t, aspettoIntero);
        if (const QImage* fatto = quadri_.object(chiave)) {
            copia(*fatto);
            return;
        }
        // Kept under the whole zone's key before its see-through pixels were
        // known, and good over these very pixels: kept under the new key.
        if (QImage* prima = quadri_.take(visti_.SulFondo(*dispositivo, zona, aspettoIntero))) {
            copia(*prima);
            const qsizetype costo = prima->sizeInBytes();
            quadri_.insert(chiave, prima, costo);
            return;
        }
    } else {
        chiave = visti_.SulFondo(*dispositivo, zona, aspettoIntero);
        if (const QImage* fatto = quadri_.object(chiave)) {
            copia(*fatto);
            return;
        }
        Sonda(w, aspettoIntero);
    }
    dipingi();
    auto* nuovo = new QImage(dispositivo->copy(zona));
    quadri_.insert(chiave, nuovo, nuovo->sizeInBytes());  // dropped if larger than the whole cache
}

namespace {

// The spans of one row where the two paintings differ.
std::vector<QRect> Diverse(const QImage& nero, const QImage& bianco) {
    std::vector<QRect> tratti;
    for (int y = 0; y < nero.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(nero.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(bianco.constScanLine(y));
        for (int x = 0; x < nero.width();) {
            if (a[x] == b[x]) {
                ++x;
                continue;
            }
            const int inizio = x;
            while (x < nero.width() && a[x] != b[x]) ++x;
            tratti.emplace_back(inizio, y, x - inizio, 1);
        }
    }
    return tratti;
}

}  // namespace

void CacheQuadri::Sonda(QWidget* w, const QString& aspetto) {
    if (inCoda_.contains(aspetto)) return;
    inCoda_.insert(aspetto);
    // Not from within w's own paint, where Qt would not paint it again.
    QTimer::singleShot(0, &custode_, [this, quale = QPointer<QWidget>(w), aspetto] {
        inCoda_.remove(aspetto);
        if (!quale || trasparenze_.contains(aspetto)) return;
        QImage nero(quale->size(), QImage::Format_ARGB32_Premultiplied);
        QImage bianco(quale->size(), QImage::Format_ARGB32_Premultiplied);
        nero.fill(Qt::black);
        bianco.fill(Qt::white);
        sondando_ = true;
        sondato_.clear();
        quale->render(&nero, QPoint(), QRegion(), QWidget::RenderFlags());
        const bool primo = sondato_ == aspetto;
        sondato_.clear();
        quale->render(&bianco, QPoint(), QRegion(), QWidget::RenderFlags());
        const bool secondo = sondato_ == aspetto;
        sondando_ = false;
        // Shown otherwise by now, or not through this cache: found another time.
        if (!primo || !secondo) return;
        auto* tratti = new std::vector<QRect>(Diverse(nero, bianco));
        const auto costo = static_cast<qsizetype>(tratti->size() * sizeof(QRect)) + 1;
        trasparenze_.insert(aspetto, tratti, costo);
    });
}

}  // namespace tarvelo
