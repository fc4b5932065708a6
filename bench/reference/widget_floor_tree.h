// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit's floor: a Qt Widgets main window with as many widgets and menu
// items as Tarvelo's, and nothing else, for comparing start-up and repaints.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace tarvelo::pavimento {

// Fills w and returns its client area.
inline QWidget* Costruisci(QMainWindow& w) {
    w.setWindowTitle(QStringLiteral("Riferimento"));
    auto* client = new QWidget(&w);
    w.setCentralWidget(client);
    int x = 0;
    const auto posa = [&](QWidget* c) { c->setGeometry(x++ * 20, 10, 18, 40); };
    for (int i = 0; i < 11; ++i) posa(new QWidget(client));  // shapes
    for (int i = 0; i < 3; ++i) posa(new QLabel(QStringLiteral("Etichetta"), client));
    for (int i = 0; i < 4; ++i) posa(new QPushButton(QStringLiteral("Pulsante"), client));
    for (int i = 0; i < 3; ++i) posa(new QLineEdit(QStringLiteral("1.0"), client));
    for (int i = 0; i < 3; ++i) {  // spin buttons: a frame and two arrows
        auto* spin = new QWidget(client);
        posa(spin);
        new QToolButton(spin);
        new QToolButton(spin);
    }
    posa(new QWidget(client));
    for (int m = 0; m < 4; ++m) {
        QMenu* menu = w.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
        for (int i = 0; i < 5; ++i) menu->addAction(QStringLiteral("Voce %1").arg(i));
    }
    return client;
}

}  // namespace tarvelo::pavimento
