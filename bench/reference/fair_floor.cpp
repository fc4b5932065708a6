// SPDX-License-Identifier: GPL-2.0-or-later
// The fair floor as a program of its own, opened as Tarvelo opens, for
// counting what start-up costs in Tarvelo's fonts without Tarvelo's code.
#include <QApplication>
#include <QScreen>

#include "fair_floor.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tarvelo::bench::FinestraEqua f;
    f.w.setWindowTitle(QStringLiteral("Riferimento"));
    f.w.resize(tarvelo::DimensioneIniziale(QGuiApplication::primaryScreen()->geometry().size()));
    f.w.show();
    return QApplication::exec();
}
