// SPDX-License-Identifier: GPL-2.0-or-later
// A drawn shape: the resistor's body, ends, leads and bands.
#include "shape.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarvelo {

TShape::TShape(Forma forma, const BandLook& aspetto, QWidget* parent)
    : QWidget(parent), forma_(forma), aspetto_(aspetto) {
    setFocusPolicy(Qt::NoFocus);
    // Every right press is a step backwards: no context menu, here or above.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    if (r.isEmpty()) return;
    p.setPen(Qt::NoPen);
    if (aspetto_.solid) {
        p.setBrush(Colore(aspetto_.fill));
        if (forma_ == Forma::Ellisse) {
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(QRectF(r));
        } else {
            p.fillRect(r, Colore(aspetto_.fill));
        }
    }
    if (aspetto_.dotted) {
        QPen tratteggio(Qt::black, 0, Qt::DotLine);  // cosmetic: one pixel at any scale
        p.setPen(tratteggio);
        p.setBrush(Qt::NoBrush);
        p.setRenderHint(QPainter::Antialiasing, false);
        const QRect bordo = r.adjusted(0, 0, -1, -1);
        if (forma_ == Forma::Ellisse) {
            p.drawEllipse(bordo);
        } else {
            p.drawRect(bordo);
        }
    }
}

void TShape::mousePressEvent(QMouseEvent* event) {
    switch (event->button()) {
        case Qt::LeftButton: Q_EMIT premuto(MouseButton::Left); break;
        case Qt::RightButton: Q_EMIT premuto(MouseButton::Right); break;
        case Qt::MiddleButton: Q_EMIT premuto(MouseButton::Middle); break;
        default: QWidget::mousePressEvent(event); return;
    }
    event->accept();
}

void TShape::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

}  // namespace tarvelo
