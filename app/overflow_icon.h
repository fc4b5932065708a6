// SPDX-License-Identifier: GPL-2.0-or-later
// The menu bar's overflow arrow, drawn in code at the size it is shown.
#pragma once

#include <QColor>
#include <QIcon>

namespace tarvelo {

// Two chevrons pointing right, in the colour given, as the style's own arrow.
// Nothing is drawn until the icon is shown: the menu bar asks for it when it
// is made, and shows it only when the window is too narrow for its menus.
QIcon IconaEspansione(const QColor& colore);

}  // namespace tarvelo
