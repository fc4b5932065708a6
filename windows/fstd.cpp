// SPDX-License-Identifier: GPL-2.0-or-later
// The viewer of one standard series, refilled by each menu choice.
#include "fstd.h"

#include <QListWidget>
#include <QPushButton>

#include "classic_fonts.h"

namespace tarvelo {

// Shows a list of numbers in a fixed-size window that is refilled rather than created anew. The
// constructor sets up only the frame; the list and the button are made in Costruisci, which the
// base class runs once through Prepara. MostraSerie then replaces the rows and the caption and
// shows the window, and the OK button hides it.
TFrStd::TFrStd(QWidget* parent) : FinestraSecondaria(QStringLiteral("FrStd"), QString(), parent) {
    setFixedSize(Larghezza, 287);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

void TFrStd::Costruisci() {
    Std = new QListWidget(this);
    OKButt = new QPushButton(QStringLiteral("OK"), this);
    Std->setObjectName(QStringLiteral("Std"));
    OKButt->setObjectName(QStringLiteral("OKButt"));
    Std->setAccessibleName(QStringLiteral("Valori della serie"));
    setFont(FontClassico("System", 17));
    Std->setFont(FontClassico("Poster Bodoni ATT", 33, true));
    Std->setSelectionMode(QAbstractItemView::SingleSelection);
    Std->setSortingEnabled(false);
    QPalette p = Std->palette();
    p.setColor(QPalette::Text, Qt::black);
    Std->setPalette(p);
    Std->setGeometry(5, 10, Larghezza - 10, 236);
    OKButt->setGeometry(5, 255, Larghezza - 10, 26);
    connect(OKButt, &QPushButton::clicked, this, &TFrStd::OKButtClick);
    ImpostaPulsanteOK(OKButt);
}

// Prepara has to come first, since Std is null until Costruisci has run. If the window is already
// open, its rows and caption change in place and Mostra returns at once.
void TFrStd::MostraSerie(std::span<const std::int16_t> serie, const QString& titolo) {
    Prepara();
    Std->clear();
    for (const auto valore : serie) {
        auto* riga = new QListWidgetItem(QString::number(valore), Std);
        riga->setSizeHint(QSize(0, AltezzaRiga));
    }
    // Shown on the first value, as the focus shows it the first time.
    Std->setCurrentRow(0);
    setWindowTitle(titolo);
    Mostra();
}

void TFrStd::OKButtClick() {
    hide();
}

}  // namespace tarvelo
