// SPDX-License-Identifier: GPL-2.0-or-later
// The codes printed on surface-mount resistors, read and written on exact decimals.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo {

// The kinds of marking, each with the tolerance it implies.
enum class TipoCodiceSMD : std::uint8_t {
    TreCifre,      // "103", "4R7": 5%
    QuattroCifre,  // "1002", "49R9": 1%
    EIA96,         // "01C": 1%
    Ponticello,    // "0" to "0000": a jumper, no tolerance
};

// The three kinds a value is written in, in the order the window lists them.
inline constexpr std::array<TipoCodiceSMD, 3> TipiScritti{TipoCodiceSMD::TreCifre, TipoCodiceSMD::QuattroCifre,
                                                          TipoCodiceSMD::EIA96};

struct CodiceSMDLetto {
    TipoCodiceSMD tipo;
    double valore;        // ohms, the double nearest to the code's exact decimal
    std::string lettura;  // how the characters were read: "47 è 301, R è × 0.01"
};

// A code read, or the one line that says why it is refused.
struct LetturaSMD {
    std::optional<CodiceSMDLetto> codice;
    std::string rifiuto;  // empty when read
};

// Blanks before and after are ignored, lower case is read as upper case.
LetturaSMD LeggiCodiceSMD(std::string_view testo);

// The tolerance a kind implies, as Toll writes it; empty for the jumper.
std::string_view TolleranzaSMD(TipoCodiceSMD tipo);

struct CodiceScritto {
    std::string codice;       // empty when the kind cannot write the value
    std::string alternativa;  // EIA-96 with R, S or H for Y, X or B
    std::string perche;       // why not, when there is no code
};

// The code of one kind for a value in ohms, written exactly or not at all.
CodiceScritto ScriviCodiceSMD(TipoCodiceSMD tipo, double valore);

struct CodiciSMD {
    std::string rifiuto;  // the value text is not read, or is negative
    double valore = 0.0;
    std::array<CodiceScritto, 3> codici;  // in the order of TipiScritti
};

// Reads a value as the main window reads Value ("4K7", "0,47", "470R",
// "4.7 KW") and writes it in each kind.
CodiciSMD ScriviCodiciSMD(std::string_view testoValore);

}  // namespace tarvelo
