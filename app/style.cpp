// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's own style, with the one icon the windows need drawn in code.
#include "style.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "overflow_icon.h"

namespace tarvelo {

QIcon TStile::standardIcon(StandardPixmap icona, const QStyleOption* opzione, const QWidget* widget) const {
    if (icona != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(icona, opzione, widget);
    const QColor colore = (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
    return IconaEspansione(colore);
}

}  // namespace tarvelo
