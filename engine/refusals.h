// SPDX-License-Identifier: GPL-2.0-or-later
// Why a text is refused, in one line for under its message.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo {

inline constexpr std::string_view ValoreNonValido = "Valore non valido!";

enum class Rifiuto : std::uint8_t {
    Illeggibile,    // no number in the value text
    NonPositivo,    // zero or less
    TroppoPiccolo,  // below what the code of the tolerance shows
    TroppoGrande,   // at or above what the code shows for the tolerance
};

// For "Valore non valido!", at the tolerance typed (a percentage).
std::string SpiegaValore(Rifiuto perche, double tolleranza);
// For "Tolleranza non valida!": the ten tolerances there are.
std::string SpiegaToll();
// For "Coefficiente di temperatura non valido!": the eight coefficients there are.
std::string SpiegaCoeffT();

}  // namespace tarvelo
