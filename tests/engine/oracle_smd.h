// SPDX-License-Identifier: GPL-2.0-or-later
// SMD codes written once more for the checks, from the markings themselves.
#pragma once

#include <optional>
#include <string>

#include "oracle_reading.h"

namespace tarvelo::test::oracolo {

enum class CodiceSMD : std::uint8_t { TreCifre, QuattroCifre, EIA96 };

// The code of one kind for a value, or nothing when the kind cannot write it
// exactly: "103", "4R7", "R47"; "1002", "49R9"; "01C". With the letter some
// makers print instead for EIA-96 (R, S, H for Y, X, B), when there is one.
std::optional<std::string> CodificaSMD(const Numero& valore, CodiceSMD tipo, bool alternativa = false);

}  // namespace tarvelo::test::oracolo
