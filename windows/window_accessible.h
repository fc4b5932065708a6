// SPDX-License-Identifier: GPL-2.0-or-later
// The secondary windows as assistive technology sees them: dialogs named by their titles.
#pragma once

namespace tarvelo {

// Installs, once, the interface that reports a secondary window as a dialog.
void InstallaAccessibilitaFinestre();

}  // namespace tarvelo
