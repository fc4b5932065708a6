// SPDX-License-Identifier: GPL-2.0-or-later
// The menu bar's overflow arrow, drawn in code at the size it is shown.
#include "overflow_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace tarvelo {

namespace {

// Drawn on a 16-pixel grid, scaled to the side asked for.
QPixmap Frecce(int lato, const QColor& colore) {
    QPixmap pm(lato, lato);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 16.0, lato / 16.0);
    p.setPen(QPen(colore, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const double x : {4.0, 9.0}) {
        QPainterPath v;
        v.moveTo(x, 4.5);
        v.lineTo(x + 3.5, 8);
        v.lineTo(x, 11.5);
        p.drawPath(v);
    }
    return pm;
}

// Drawn at 16 or 32 pixels, the smaller whose area is not below the size asked
// for, and scaled down to that size, as Qt shows an icon of two pictures; other
// modes (disabled, selected) are made from it by the style, likewise.
class MotoreFrecce : public QIconEngine {
public:
    explicit MotoreFrecce(const QColor& colore) : colore_(colore) {}

    QIconEngine* clone() const override { return new MotoreFrecce(*this); }
    QString key() const override { return QStringLiteral("tarvelo-frecce"); }
    bool isNull() override { return false; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(16, 16), QSize(32, 32)}; }

    QSize actualSize(const QSize& dimensione, QIcon::Mode, QIcon::State) override {
        QSize lato(Disegno(dimensione), Disegno(dimensione));
        if (lato.width() > dimensione.width() || lato.height() > dimensione.height()) {
            lato.scale(dimensione, Qt::KeepAspectRatio);
        }
        return lato.isValid() ? lato : QSize();
    }

    QPixmap pixmap(const QSize& dimensione, QIcon::Mode modo, QIcon::State stato) override {
        const QSize effettiva = actualSize(dimensione, modo, stato);
        if (effettiva.isEmpty()) return {};
        QPixmap pm = Frecce(Disegno(dimensione), colore_);
        if (pm.size() != effettiva) pm = pm.scaled(effettiva, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (modo != QIcon::Normal) {
            QStyleOption opzione;
            opzione.palette = QGuiApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(modo, pm, &opzione);
        }
        return pm;
    }

    void paint(QPainter* painter, const QRect& r, QIcon::Mode modo, QIcon::State stato) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(r, pixmap((QSizeF(r.size()) * dpr).toSize(), modo, stato));
    }

private:
    static int Disegno(const QSize& dimensione) {
        return qint64(dimensione.width()) * dimensione.height() <= 16 * 16 ? 16 : 32;
    }

    QColor colore_;
};

}  // namespace

QIcon IconaEspansione(const QColor& colore) {
    return QIcon(new MotoreFrecce(colore));
}

}  // namespace tarvelo
