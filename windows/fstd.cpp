// SPDX-License-Identifier: GPL-2.0-or-later
// The viewer of one standard series, refilled by each menu choice.
#include "fstd.h"

#include <QListWidget>
#include <QPushButton>

namespace tarvelo {

TFrStd::TFrStd(QWidget* parent)
    : FinestraSecondaria(QStringLiteral("FrStd"), QString(), parent),
      Std(new QListWidget(this)),
      OKButt(new QPushButton(QStringLiteral("OK"), this)) {
    Std->setObjectName(QStringLiteral("Std"));
    OKButt->setObjectName(QStringLiteral("OKButt"));
    setFixedSize(112, 287);
    Std->setGeometry(5, 10, 101, 236);
    OKButt->setGeometry(5, 255, 101, 26);
    connect(OKButt, &QPushButton::clicked, this, &TFrStd::OKButtClick);
}

void TFrStd::MostraSerie(std::span<const std::int16_t> serie, const QString& titolo) {
    Std->clear();
    for (const auto valore : serie) Std->addItem(QString::number(valore));
    setWindowTitle(titolo);
    Mostra();
}

void TFrStd::OKButtClick() { hide(); }

}  // namespace tarvelo
