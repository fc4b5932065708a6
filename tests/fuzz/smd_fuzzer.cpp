// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes as an SMD code and as a value text: never a crash, and every
// code accepted or written reads back as the value it stands for.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decimal.h"
#include "smd_code.h"
#include "smd_text.h"

namespace {

[[noreturn]] void Ferma(const std::string& testo, const char* perche) {
    std::fprintf(stderr, "for the text \"%s\": %s\n", testo.c_str(), perche);
    std::abort();
}

// What a code may look like once its blanks are gone: one to four letters and digits.
bool FormaDiCodice(std::string_view t) {
    const auto inizio = t.find_first_not_of(" \t");
    const auto fine = t.find_last_not_of(" \t");
    if (inizio == std::string_view::npos || fine - inizio + 1 > 4) return false;
    for (std::size_t i = inizio; i <= fine; ++i) {
        const char c = t[i];
        const bool ammesso = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!ammesso) return false;
    }
    return true;
}

// Each kind that writes the value gives a code that reads back as the same decimal.
void ScrittiTornano(const std::string& testo, double valore) {
    using namespace tarvelo;
    for (const TipoCodiceSMD tipo : TipiScritti) {
        const CodiceScritto c = ScriviCodiceSMD(tipo, valore);
        if (c.codice.empty() == c.perche.empty()) Ferma(testo, "a code and a reason, or neither");
        for (const std::string& codice : {c.codice, c.alternativa}) {
            if (codice.empty()) continue;
            const LetturaSMD l = LeggiCodiceSMD(codice);
            if (!l.codice) Ferma(testo, "a written code is refused");
            if (l.codice->valore != Normalizza(valore)) Ferma(testo, "a written code reads as another value");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace tarvelo;
    const std::string testo(reinterpret_cast<const char*>(dati), n);

    const LetturaSMD l = LeggiCodiceSMD(testo);
    if (l.codice.has_value() == !l.rifiuto.empty()) Ferma(testo, "read and refused, or neither");
    if (l.codice) {
        const CodiceSMDLetto& c = *l.codice;
        if (!FormaDiCodice(testo)) Ferma(testo, "accepted though it is no code");
        if (!std::isfinite(c.valore) || c.valore < 0.0) Ferma(testo, "a value that is no resistance");
        if ((c.tipo == TipoCodiceSMD::Ponticello) != (c.valore == 0.0)) Ferma(testo, "zero and the jumper differ");
        // The kind it was read as writes it again.
        if (c.tipo != TipoCodiceSMD::Ponticello && ScriviCodiceSMD(c.tipo, c.valore).codice.empty()) {
            Ferma(testo, "its own kind cannot write it");
        }
        ScrittiTornano(testo, c.valore);
        if (DescriviLettura(c).empty()) Ferma(testo, "nothing to show");
    }

    const CodiciSMD v = ScriviCodiciSMD(testo);
    if (v.rifiuto.empty()) {
        ScrittiTornano(testo, v.valore);
        if (DescriviCodici(v).empty()) Ferma(testo, "nothing to show");
    }
    return 0;
}
