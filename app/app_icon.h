// SPDX-License-Identifier: GPL-2.0-or-later
// The program's icon: a resistor with its colour bands.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace tarvelo {

// Drawn at the size asked for; 32 x 32 is the window icon. The image needs no
// display, so the build can make the installed icon with it.
QImage ImmagineResistore(int lato);
QPixmap DisegnoResistore(int lato);
QIcon IconaTarvelo();

}  // namespace tarvelo
