// SPDX-License-Identifier: GPL-2.0-or-later
// Large captions drawn once per size and kept as pictures.
#include "text_cache.h"

#include <QFontMetrics>
#include <QHashFunctions>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <cstring>

namespace tarvelo {

namespace {

// Text that Qt would draw from outlines, on an image where a copy holds.
QImage* Immagine(QPainter& p) {
    return p.font().pixelSize() <= CacheTesti::PixelDaGlyph ? nullptr : ImmagineRaster(p);
}

}  // namespace

QImage* ImmagineRaster(QPainter& p) {
    QPaintEngine* motore = p.paintEngine();
    if (!motore || motore->type() != QPaintEngine::Raster) return nullptr;
    QPaintDevice* dispositivo = motore->paintDevice();
    if (!dispositivo || dispositivo->devType() != QInternal::Image) return nullptr;
    auto* immagine = static_cast<QImage*>(dispositivo);
    if (immagine->depth() != 32) return nullptr;
    if (p.compositionMode() != QPainter::CompositionMode_SourceOver || p.opacity() != 1.0) return nullptr;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy())) {
        return nullptr;
    }
    return immagine;
}

bool PrimaVolta::Nuova(const QString& chiave) {
    if (viste_.contains(chiave)) return false;
    if (viste_.size() >= Massime) viste_.clear();
    viste_.insert(chiave);
    return true;
}

QString PrimaVolta::SulFondo(const QImage& immagine, const QRect& zona, const QString& aspetto) {
    ++impronte_;
    return QString::number(ImprontaPixel(immagine, zona)) + QLatin1Char('|') + aspetto;
}

QString PrimaVolta::SulFondo(const QImage& immagine, QPoint origine, const std::vector<QRect>& tratti,
                             const QString& aspetto) {
    ++impronte_;
    size_t h = 0;
    for (const QRect& t : tratti) {
        const uchar* riga =
            immagine.constScanLine(origine.y() + t.y()) + static_cast<size_t>(origine.x() + t.x()) * sizeof(QRgb);
        h = qHashBits(riga, static_cast<size_t>(t.width()) * sizeof(QRgb), h);
    }
    // Apart from the keys over whole zones.
    return QLatin1Char('t') + QString::number(h) + QLatin1Char('|') + aspetto;
}

size_t ImprontaPixel(const QImage& immagine, const QRect& zona) {
    const auto byte = static_cast<size_t>(zona.width()) * sizeof(QRgb);
    const auto inizio = static_cast<size_t>(zona.x()) * sizeof(QRgb);
    size_t h = 0;
    const uchar* sopra = nullptr;
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        const uchar* riga = immagine.constScanLine(y) + inizio;
        // Under a widget most rows are the plain background, each like the
        // one above: comparing a row with it takes a fraction of hashing it.
        if (sopra && std::memcmp(riga, sopra, byte) == 0) {
            h = qHashMulti(h, y - zona.top());
        } else {
            h = qHashBits(riga, byte, h);
        }
        sopra = riga;
    }
    return h;
}

void CacheTesti::Disegna(QPainter* painter, const QRect& rect, int flags, const QString& testo, const QColor& colore,
                         const Disegno& disegna) {
    QImage* dispositivo = testo.isEmpty() ? nullptr : Immagine(*painter);
    if (!dispositivo) {
        disegna(painter, rect);
        return;
    }
    const QFont font = painter->font();
    const QPoint spostamento(static_cast<int>(painter->deviceTransform().dx()),
                             static_cast<int>(painter->deviceTransform().dy()));
    // The ink may stand out of the text's box (overhangs, accents): a margin
    // of a quarter of the size keeps it whole.
    const int margine = font.pixelSize() / 4 + 2;
    const QRect scatola = QFontMetrics(font)
                              .boundingRect(rect, flags, testo)
                              .united(rect)
                              .adjusted(-margine, -margine, margine, margine)
                              .intersected(painter->window())
                              .translated(spostamento)
                              .intersected(dispositivo->rect());
    if (scatola.isEmpty()) {
        disegna(painter, rect);
        return;
    }
    const QPoint dove = scatola.topLeft() - spostamento;
    const QString aspetto = QStringLiteral("%1|%2|%3x%4|%5,%6|%7x%8|%9|")
                                .arg(font.key())
                                .arg(flags)
                                .arg(rect.width())
                                .arg(rect.height())
                                .arg(dove.x() - rect.x())
                                .arg(dove.y() - rect.y())
                                .arg(scatola.width())
                                .arg(scatola.height())
                                .arg(colore.rgba()) +
                            testo;
    // The first time a text is drawn so, nothing more is done: that is every
    // step of a drag.
    if (visti_.Nuova(aspetto)) {
        disegna(painter, rect);
        return;
    }
    // Glyphs that overlap are laid one over the other, so the picture holds
    // the background too, and is good only over the same background.
    const QString chiave = visti_.SulFondo(*dispositivo, scatola, aspetto);
    if (const QImage* fatta = immagini_.object(chiave)) {
        painter->drawImage(dove, *fatta);
        return;
    }
    auto* nuova = new QImage(dispositivo->copy(scatola));
    {
        QPainter q(nuova);
        q.translate(-dove);
        q.setFont(font);
        q.setPen(painter->pen());
        q.setRenderHints(painter->renderHints());
        q.setLayoutDirection(painter->layoutDirection());
        disegna(&q, rect);
    }
    const qsizetype costo = nuova->sizeInBytes();
    if (!immagini_.insert(chiave, nuova, costo)) {
        disegna(painter, rect);  // larger than the whole cache
        return;
    }
    painter->drawImage(dove, *nuova);
}

}  // namespace tarvelo
