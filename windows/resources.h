// SPDX-License-Identifier: GPL-2.0-or-later
// The help texts and the licence built into the program.
#pragma once

namespace tarvelo {

// Makes the resources of this library available; a static library's are not
// registered by themselves. Safe to call more than once.
void CaricaRisorseFinestre();

}  // namespace tarvelo
