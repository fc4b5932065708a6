// SPDX-License-Identifier: GPL-2.0-or-later
// The SMD window's result lines and the value text it gives the main window.
#include "smd_text.h"

#include <algorithm>
#include <array>

#include "band_state.h"
#include "colour_tables.h"
#include "smd_words.h"
#include "value_text.h"

namespace tarvelo {

// Turns codes read or written into the text the user sees. A temporary BandState carries just the
// fourth-band setting that FormattaValore needs, absent for a three-character code, so the main
// window's state is not involved; DescriviLettura builds on the same text.
std::string TestoValoreSMD(const CodiceSMDLetto& codice) {
    BandState s;
    s.IdxBanda4 = codice.tipo == TipoCodiceSMD::TreCifre ? Banda4Assente : std::int16_t{0};
    return FormattaValore(s, codice.valore);
}

std::string DescriviLettura(const CodiceSMDLetto& codice) {
    std::string valore = "0 " + std::string(Ohm);
    if (codice.tipo != TipoCodiceSMD::Ponticello) {
        valore = TestoValoreSMD(codice);
        valore.erase(0, valore.find_first_not_of(' '));
        // The canonical text ends in the one-byte W, which is replaced by the ohm sign; the jumper
        // skips this because its text already has the sign.
        valore.replace(valore.size() - 1, 1, Ohm);
    }
    const std::string_view toll = TolleranzaSMD(codice.tipo);
    return valore + "\n" + codice.lettura + "\nTolleranza: " + (toll.empty() ? "nessuna" : std::string(toll));
}

std::string DescriviCodici(const CodiciSMD& codici) {
    // Has to keep the order of TipiScritti, as one index serves both arrays and the codes.
    static constexpr std::array<std::string_view, 3> Righe{"Tre cifre", "Quattro cifre", "EIA-96"};
    std::string r;
    for (std::size_t i = 0; i < TipiScritti.size(); ++i) {
        const CodiceScritto& c = codici.codici[i];
        if (i > 0) r += '\n';
        r += std::string(Righe[i]) + " (" + std::string(TolleranzaSMD(TipiScritti[i])) + "): ";
        if (c.codice.empty()) {
            r += c.perche;
        } else {
            r += c.codice;
            if (!c.alternativa.empty()) r += " (o " + c.alternativa + ")";
        }
    }
    return r;
}

}  // namespace tarvelo
