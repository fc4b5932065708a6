// SPDX-License-Identifier: GPL-2.0-or-later
// Large captions drawn once per size and kept as pictures.
#pragma once

#include <QCache>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace tarvelo {

// The raster image a painter draws into, where a copy of its pixels is what
// drawing again would give: plain source-over painting on a 32-bit image,
// moved by whole pixels. Null for any other painting.
QImage* ImmagineRaster(QPainter& p);
// A hash of the pixels of zona, row by row; the same pixels anywhere on any
// image hash alike.
size_t ImprontaPixel(const QImage& immagine, const QRect& zona);

// The looks drawn before, whatever lay under them. Both caches hash the
// pixels under a look and keep its picture only from its second drawing on,
// and a long drag meets ever new ones: when too many, all are forgotten at
// once.
class PrimaVolta {
public:
    // Whether chiave is met for the first time; it is noted either way.
    bool Nuova(const QString& chiave);
    // The key of a picture of aspetto over the pixels of zona.
    QString SulFondo(const QImage& immagine, const QRect& zona, const QString& aspetto);
    // The same over only the pixels of the spans (one row each) placed at
    // origine: those where the picture shows what lies under it.
    QString SulFondo(const QImage& immagine, QPoint origine, const std::vector<QRect>& tratti, const QString& aspetto);
    void Svuota() {
        viste_.clear();
        impronte_ = 0;
    }
    // The backgrounds hashed since the last Svuota.
    [[nodiscard]] qsizetype Impronte() const { return impronte_; }

private:
    static constexpr qsizetype Massime = 256;
    QSet<QString> viste_;
    qsizetype impronte_ = 0;
};

// Qt draws text above 64 pixels from its outlines every time, which is most of
// the cost of repainting a large window; a caption keeps its picture for as
// long as its text, font, colour, box and the pixels under it stay the same,
// so the picture holds the very pixels the text would have given. A text is
// kept from its second drawing on: a live drag draws every size once, and
// should not pay for pictures, or the hash of the pixels under them, it never
// reuses.
class CacheTesti {
public:
    // Draws with disegna (the style's own text drawing) either way.
    using Disegno = std::function<void(QPainter*, const QRect&)>;
    void Disegna(QPainter* painter, const QRect& rect, int flags, const QString& testo, const QColor& colore,
                 const Disegno& disegna);

    // The largest text Qt draws from its glyph cache.
    static constexpr int PixelDaGlyph = 64;
    // How much the pictures may take in all, in bytes.
    static constexpr qsizetype Capienza = 24 * 1024 * 1024;

    void Svuota() {
        immagini_.clear();
        visti_.Svuota();
    }
    [[nodiscard]] qsizetype Voci() const { return immagini_.size(); }
    // The backgrounds hashed since the last Svuota.
    [[nodiscard]] qsizetype Impronte() const { return visti_.Impronte(); }

private:
    QCache<QString, QImage> immagini_{Capienza};
    PrimaVolta visti_;
};

}  // namespace tarvelo
