// SPDX-License-Identifier: GPL-2.0-or-later
// What every secondary window shares: created hidden, shown by the menu, hidden on close.
#include "secondary_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "window_accessible.h"

namespace tarvelo {

FinestraSecondaria::FinestraSecondaria(const QString& nome, const QString& titolo, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    InstallaAccessibilitaFinestre();
    setObjectName(nome);
    setWindowTitle(titolo);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Closing a secondary window never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void FinestraSecondaria::Prepara() {
    if (costruita_) return;
    costruita_ = true;
    Costruisci();
}

void FinestraSecondaria::setVisible(bool visibile) {
    if (visibile) Prepara();
    QWidget::setVisible(visibile);
}

void FinestraSecondaria::keyPressEvent(QKeyEvent* event) {
    const bool semplice = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (semplice && event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (semplice && ok_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        ok_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FinestraSecondaria::Mostra() {
    if (isVisible()) return;
    // Centred the first time; afterwards it comes back where the user left it.
    if (!giaMostrata_) {
        if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
            const QRect area = schermo->geometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
        giaMostrata_ = true;
    }
    show();
    // Keys go to the window just opened, where no window manager sees to it.
    activateWindow();
}

}  // namespace tarvelo
