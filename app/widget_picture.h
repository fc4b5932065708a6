// SPDX-License-Identifier: GPL-2.0-or-later
// Widgets that are costly to paint, painted once per look and kept as pictures.
#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

#include "text_cache.h"

class QPaintEvent;
class QStyleOption;
class QWidget;

namespace tarvelo {

// A button or an edit whose text Qt draws from outlines costs a millisecond
// or more to paint at a large size, a large arrow a fifth of one; a large
// antialiased ellipse takes longer to fill than its picture to copy. Painted
// whole, with the same look (what the widget shows and how, given by the
// caller) over the same pixels, it is the same picture every time: from the
// second paint of a look at a size on, the pixels it left are kept and copied
// back instead. A live drag paints every size once, and keeps nothing.
//
// Only the pixels where the picture shows what lies under it need hashing:
// the ring of a rounded, antialiased frame, the inside being painted opaque.
// They are found once per look, after its second paint, by painting the widget
// over black and over white: its painting blends what lies under it in only
// ever the same direction, so a pixel alike over both is alike over anything.
class CacheQuadri {
public:
    using Pittura = std::function<void()>;
    // Paints w through dipingi (its own paintEvent), or from a kept picture.
    void Dipingi(QWidget* w, const QPaintEvent& evento, const QString& aspetto, const Pittura& dipingi);

    // Smaller widgets fill their few pixels faster than a picture of them is
    // looked up and copied back.
    static constexpr int AreaMinima = 128 * 128;
    // How much the pictures may take in all, in bytes: those of a 4K window
    // take 15 MB, and one look changed there needs room for its new picture.
    static constexpr qsizetype Capienza = 24 * 1024 * 1024;
    // How much the see-through pixels of all looks may take, in bytes.
    static constexpr qsizetype CapienzaTrasparenze = 1024 * 1024;

    // Off, every widget paints itself; what was kept stays (for comparing).
    void Attiva(bool attiva) { attiva_ = attiva; }
    void Svuota() {
        quadri_.clear();
        visti_.Svuota();
        trasparenze_.clear();
    }
    [[nodiscard]] qsizetype Voci() const { return quadri_.size(); }
    // The backgrounds hashed since the last Svuota.
    [[nodiscard]] qsizetype Impronte() const { return visti_.Impronte(); }

    // Looks whose see-through pixels are known.
    [[nodiscard]] qsizetype Trasparenze() const { return trasparenze_.size(); }

private:
    // Queues the search for the see-through pixels of w's look.
    void Sonda(QWidget* w, const QString& aspetto);

    bool attiva_ = true;
    QCache<QString, QImage> quadri_{Capienza};
    PrimaVolta visti_;                                                      // looks painted before, at their sizes
    QCache<QString, std::vector<QRect>> trasparenze_{CapienzaTrasparenze};  // by look: spans of one row
    QSet<QString> inCoda_;
    bool sondando_ = false;
    QString sondato_;  // the look w painted while sounded
    QObject custode_;  // the queued searches end with the cache
};

// The part of a look every style option gives: state, direction and palette.
QString AspettoOpzione(const QStyleOption& o);

}  // namespace tarvelo
