// SPDX-License-Identifier: GPL-2.0-or-later
// A drawn shape: the resistor's body, ends, leads and bands.
#include "shape.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "focus_ring.h"
#include "keyboard_tooltip.h"

namespace tarvelo {

TShape::TShape(Forma forma, const BandLook& aspetto, QWidget* parent)
    : QWidget(parent), forma_(forma), aspetto_(aspetto) {
    setFocusPolicy(Qt::NoFocus);
    // Every right press is a step backwards: no context menu, here or above.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Whatever the shape leaves unpainted, such as a clear fill or the corners around an ellipse,
    // shows what the parent has painted there, so Qt must not take this widget as filling its
    // whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// Works on a shape already built, and nothing in this class turns a band back. TabFocus leaves out
// focus by click, so a mouse press on a band leaves the focus where it was.
void TShape::RendiBanda() {
    banda_ = true;
    setFocusPolicy(Qt::TabFocus);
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
        // The ellipse fill may have switched antialiasing on, which would smear the one-pixel
        // dots.
        p.setRenderHint(QPainter::Antialiasing, false);
        // A one-pixel pen draws the right and bottom edges just past the rectangle's size: a 40 x
        // 10 shape needs a 39 x 9 outline to end on column 39 and row 9, its last.
        const QRect bordo = r.adjusted(0, 0, -1, -1);
        if (forma_ == Forma::Ellisse) {
            p.drawEllipse(bordo);
        } else {
            p.drawRect(bordo);
        }
    }
    // Inside the outline, which stays as it is.
    if (hasFocus()) DisegnaAnelloFuoco(p, r);
}

void TShape::keyPressEvent(QKeyEvent* event) {
    if (!banda_) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Keys of the numeric pad carry their own modifier flag; without it they compare like the main
    // ones.
    const Qt::KeyboardModifiers mod = event->modifiers() & ~Qt::KeypadModifier;
    const bool maiuscolo = mod == Qt::ShiftModifier;
    // A case that returns has used the key. One that breaks, as Ctrl+Up does, falls through to
    // QWidget, which ignores the event so that the parent can have it.
    switch (event->key()) {
        case Qt::Key_Space:
            if (mod != Qt::NoModifier && !maiuscolo) break;
            PremutoDaTastiera(maiuscolo ? MouseButton::Right : MouseButton::Left);
            return;
        case Qt::Key_Up:
        case Qt::Key_Right:
            if (mod != Qt::NoModifier) break;
            PremutoDaTastiera(MouseButton::Left);
            return;
        case Qt::Key_Down:
        case Qt::Key_Left:
            if (mod != Qt::NoModifier) break;
            PremutoDaTastiera(MouseButton::Right);
            return;
        // "+" needs Shift on many keyboards.
        case Qt::Key_Plus:
            if (mod != Qt::NoModifier && !maiuscolo) break;
            PremutoDaTastiera(MouseButton::Left);
            return;
        case Qt::Key_Minus:
            if (mod != Qt::NoModifier && !maiuscolo) break;
            PremutoDaTastiera(MouseButton::Right);
            return;
        default: break;
    }
    QWidget::keyPressEvent(event);
}

void TShape::PremutoDaTastiera(MouseButton tasto) {
    // The signal goes first, so directly connected slots have finished before the tooltip is shown
    // again. One that is hidden stays hidden.
    Q_EMIT premuto(tasto);
    if (suggerimento_ && suggerimento_->isVisible()) suggerimento_->Mostra();
}

void TShape::MostraSuggerimento() {
    if (!suggerimento_) suggerimento_ = new SuggerimentoTastiera(this);
    suggerimento_->Mostra();
}

void TShape::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // A sighted keyboard user reads the colour line as a mouse user does.
    const bool tastiera = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Focus that comes by other means, such as the window being activated again, brings the ring
    // but no tooltip.
    if (banda_ && tastiera) MostraSuggerimento();
}

void TShape::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    if (suggerimento_) suggerimento_->hide();
}

void TShape::mousePressEvent(QMouseEvent* event) {
    switch (event->button()) {
        case Qt::LeftButton: Q_EMIT premuto(MouseButton::Left); break;
        case Qt::RightButton: Q_EMIT premuto(MouseButton::Right); break;
        case Qt::MiddleButton: Q_EMIT premuto(MouseButton::Middle); break;
        // Returns before accept(), leaving the other buttons to QWidget.
        default: QWidget::mousePressEvent(event); return;
    }
    event->accept();
}

void TShape::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a double click here instead of to mousePressEvent.
    mousePressEvent(event);
}

}  // namespace tarvelo
