// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the program's icon as a PNG of a given size, for installing.
//
//   tarvelo_icon_tool SIZE FILE.png
#include <QCoreApplication>
#include <QImage>

#include <cstdlib>

#include "app_icon.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    const int lato = std::atoi(argv[1]);
    return tarvelo::ImmagineResistore(lato).save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
