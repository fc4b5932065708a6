// SPDX-License-Identifier: GPL-2.0-or-later
// A push button of the main window that Enter clicks as Space does.
#include "push_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>

#include "style.h"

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
    CacheQuadri* quadri = TStile::QuadriPer(this);
    if (!quadri) {
        QPushButton::paintEvent(event);
        return;
    }
    // Everything the style paints a button from.
    QStyleOptionButton o;
    initStyleOption(&o);
    const QString aspetto =
        QStringLiteral("pulsante|%1|%2|").arg(int(o.features)).arg(font().key()) + AspettoOpzione(o) + o.text;
    quadri->Dipingi(this, *event, aspetto, [this, event] { QPushButton::paintEvent(event); });
}

}  // namespace tarvelo
