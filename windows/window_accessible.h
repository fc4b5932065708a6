// SPDX-License-Identifier: GPL-2.0-or-later
// The reference windows as assistive technology sees them: dialogs named by
// their titles, and the colour-code table a table of cells with headers.
#pragma once

namespace tarvelo {

// Installs, once, the interfaces of the reference windows: a secondary
// window is a dialog; the colour-code table (colour_table.h) is a table whose
// heading row names the columns and whose first column names the rows.
void InstallaAccessibilitaFinestre();

}  // namespace tarvelo
