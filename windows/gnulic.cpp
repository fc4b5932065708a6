// SPDX-License-Identifier: GPL-2.0-or-later
// The window "GNU General Public License".
#include "gnulic.h"

namespace tarvelo {

TGNULicFrm::TGNULicFrm(QWidget* parent) : FinestraSecondaria(QStringLiteral("GNULicFrm"), QStringLiteral("GNU General Public License"), parent) {}

}  // namespace tarvelo
