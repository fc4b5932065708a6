// SPDX-License-Identifier: GPL-2.0-or-later
// A push button of the main window that Enter clicks as Space does.
#include "push_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "focus_ring.h"

namespace tarvelo {

void TPulsante::keyPressEvent(QKeyEvent* event) {
    const bool invio = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (invio && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        animateClick();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TPulsante::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    // The style's line shows only after a key has moved the focus, and is thin.
    if (!hasFocus()) return;
    QPainter p(this);
    DisegnaAnelloFuoco(p, rect());
}

}  // namespace tarvelo
