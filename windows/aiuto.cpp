// SPDX-License-Identifier: GPL-2.0-or-later
// The window "Come usare Tarvelo".
#include "aiuto.h"

namespace tarvelo {

THelpForm::THelpForm(QWidget* parent) : FinestraSecondaria(QStringLiteral("HelpForm"), QStringLiteral("Come usare Tarvelo"), parent) {}

}  // namespace tarvelo
