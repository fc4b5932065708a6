// SPDX-License-Identifier: GPL-2.0-or-later
// The secondary windows as assistive technology sees them: dialogs named by their titles.
#include "window_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tarvelo {

namespace {

// A window of Qt::Window kind with no class of its own would be a bare client
// area; the name is its title, as for any top-level widget.
QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("tarvelo::FinestraSecondaria")) {
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

void InstallaAccessibilitaFinestre() {
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)installata;
}

}  // namespace tarvelo
