// SPDX-License-Identifier: GPL-2.0-or-later
// The help texts and the licence built into the program.
#include "resources.h"

#include <QtGlobal>

// The registration function lives in the global namespace.
static void RegistraRisorse() { Q_INIT_RESOURCE(windows); }

namespace tarvelo {

void CaricaRisorseFinestre() {
    static const bool registrate = (RegistraRisorse(), true);
    (void)registrate;
}

}  // namespace tarvelo
