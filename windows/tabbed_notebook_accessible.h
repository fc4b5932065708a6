// SPDX-License-Identifier: GPL-2.0-or-later
// The notebook's tabs as assistive technology sees them: a page tab list per
// row, a page tab per page, the open one selected.
#pragma once

namespace tarvelo {

// Installs, once, the interface of the rows of tabs.
void InstallaAccessibilitaSchede();

}  // namespace tarvelo
