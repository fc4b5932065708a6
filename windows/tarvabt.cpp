// SPDX-License-Identifier: GPL-2.0-or-later
// The window "Informazioni su Tarvelo".
#include "tarvabt.h"

namespace tarvelo {

TAboutBox::TAboutBox(QWidget* parent) : FinestraSecondaria(QStringLiteral("AboutBox"), QStringLiteral("Informazioni su Tarvelo"), parent) {}

}  // namespace tarvelo
