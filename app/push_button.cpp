// SPDX-License-Identifier: GPL-2.0-or-later
// A push button of the main window that Enter clicks as Space does.
#include "push_button.h"

#include <QKeyEvent>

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

}  // namespace tarvelo
