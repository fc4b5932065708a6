// SPDX-License-Identifier: GPL-2.0-or-later
// The licence the program is distributed under, in full.
#include "gnulic.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "classic_fonts.h"
#include "resources.h"

namespace tarvelo {

// Shows the licence text in a read-only box that fills the window. The text is read from the
// program's resources once, when the base class first builds the contents.
TGNULicFrm::TGNULicFrm(QWidget* parent)
    : FinestraSecondaria(QStringLiteral("GNULicFrm"), QStringLiteral("GNU General Public License"), parent) {
    resize(640, 299);
}

void TGNULicFrm::Costruisci() {
    // The resources must be registered before the file below is opened, or its path would not be
    // found.
    CaricaRisorseFinestre();
    Memo1 = new QPlainTextEdit(this);
    setFont(FontClassico("System", 17));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("GNU General Public License"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(FontClassico("Courier New", 13));
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(p);
    QFile licenza(QStringLiteral(":/licenza/COPYING"));
    // If the file cannot be opened the box stays empty and the window still works.
    if (licenza.open(QIODevice::ReadOnly)) Memo1->setPlainText(QString::fromUtf8(licenza.readAll()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
}

}  // namespace tarvelo
