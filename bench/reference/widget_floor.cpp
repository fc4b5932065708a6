// SPDX-License-Identifier: GPL-2.0-or-later
// The toolkit's floor as a program of its own, for the start-up comparison.
#include <QApplication>
#include <QScreen>

#include "widget_floor_tree.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    tarvelo::pavimento::Costruisci(w);
    // Tarvelo's own size on this screen, as its window computes it.
    const QSize schermo = QGuiApplication::primaryScreen()->geometry().size();
    w.resize(schermo.width() * 640 / 800, schermo.height() * 371 / 600);
    w.show();
    return QApplication::exec();
}
