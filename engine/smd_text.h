// SPDX-License-Identifier: GPL-2.0-or-later
// The SMD window's result lines and the value text it gives the main window.
#pragma once

#include <string>

#include "smd_code.h"

namespace tarvelo {

// Three lines: the value in Value's form with the ohm sign ("10 KΩ"), how the
// code was read, the tolerance it implies.
std::string DescriviLettura(const CodiceSMDLetto& codice);

// One line for each kind in the order of TipiScritti: its code, or why it has none.
std::string DescriviCodici(const CodiciSMD& codici);

// The value as Value's canonical text, "W" for the ohm sign, with the
// significant digits of the kind's band code: what the main window is given.
std::string TestoValoreSMD(const CodiceSMDLetto& codice);

}  // namespace tarvelo
