// SPDX-License-Identifier: GPL-2.0-or-later
// What assistive technology hears of the main window's own widgets.
#pragma once

class QWidget;

namespace tarvelo {

// Installs, once, the interfaces of the main window's own widgets: a band is
// a button named for its place, with its colour as its description; the
// drawing of the resistor around the bands (leads, body, the invisible
// shape) is left out of the tree.
void InstallaAccessibilita();

// Marks the widget whose children the tree shows without the drawing.
void FiltraDisegno(QWidget* client);

}  // namespace tarvelo
