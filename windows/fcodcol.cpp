// SPDX-License-Identifier: GPL-2.0-or-later
// The window "Codice a Colori per Resistori".
#include "fcodcol.h"

namespace tarvelo {

TCodCol::TCodCol(QWidget* parent) : FinestraSecondaria(QStringLiteral("CodCol"), QStringLiteral("Codice a Colori per Resistori"), parent) {}

}  // namespace tarvelo
