// SPDX-License-Identifier: GPL-2.0-or-later
// The SMD codes and the combinations against the checks' own codes, formulas and brute force.
#include "tool_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "combinations.h"
#include "formula_check.h"
#include "known_texts.h"
#include "oracle_smd.h"
#include "reference_series.h"
#include "smd_code.h"

namespace tarvelo::test {

namespace {

// Compares the engine's SMD codes and its search for combinations with independent calculations,
// and returns an empty text on agreement or a description of the first difference. Numbers arrive
// in the oracle's own type and reach the engine as a double or a text made from it. The SMD check
// goes both ways, from value to code and back. The combination check builds the networks by brute
// force and measures the engine's first line against the nearest of them.
double Doppio(const oracolo::Numero& n) {
    return std::strtod(oracolo::Scrivi(n).c_str(), nullptr);
}

// The values of every network of one to `massimo` parts: k parts are two
// networks of i and k - i parts, in series or in parallel.
std::vector<long double> Reti(const std::vector<long double>& parti, int massimo) {
    std::vector<std::vector<long double>> reti(static_cast<std::size_t>(massimo) + 1);
    reti[1] = parti;
    for (int k = 2; k <= massimo; ++k) {
        // Half the splits are enough, as series and parallel do not depend on order: three parts
        // split as 1 + 2, and 2 + 1 would repeat the same values.
        for (int i = 1; i <= k / 2; ++i) {
            for (const long double x : reti[static_cast<std::size_t>(i)]) {
                for (const long double y : reti[static_cast<std::size_t>(k - i)]) {
                    reti[static_cast<std::size_t>(k)].push_back(x + y);
                    // Needs parts above zero. From n values come 2 x n x n networks of two parts
                    // and 4 x n x n x n of three.
                    reti[static_cast<std::size_t>(k)].push_back(x * y / (x + y));
                }
            }
        }
    }
    std::vector<long double> tutte;
    for (const auto& r : reti) tutte.insert(tutte.end(), r.begin(), r.end());
    return tutte;
}

}  // namespace

std::string ControllaSMD(const oracolo::Numero& valore) {
    using oracolo::CodiceSMD;
    const double v = Doppio(valore);
    const std::string quale = Fisso(valore);
    for (const auto& [nostro, suo] : {std::pair{CodiceSMD::TreCifre, TipoCodiceSMD::TreCifre},
                                     std::pair{CodiceSMD::QuattroCifre, TipoCodiceSMD::QuattroCifre},
                                     std::pair{CodiceSMD::EIA96, TipoCodiceSMD::EIA96}}) {
        const auto atteso = oracolo::CodificaSMD(valore, nostro);
        const auto alternativo = oracolo::CodificaSMD(valore, nostro, true);
        const CodiceScritto scritto = ScriviCodiceSMD(suo, v);
        // Where the oracle has no code for this kind, it is compared as an empty text, so the
        // engine must leave its own text empty too.
        if (scritto.codice != atteso.value_or("") || scritto.alternativa != alternativo.value_or("")) {
            return quale + " ohm is written \"" + scritto.codice + "\" / \"" + scritto.alternativa +
                   "\", its code is \"" + atteso.value_or("") + "\" / \"" + alternativo.value_or("") + "\"";
        }
        for (const auto& codice : {atteso, alternativo}) {
            if (!codice) continue;
            const LetturaSMD l = LeggiCodiceSMD(*codice);
            // Zero is the one value whose code may read back as another kind, the jumper.
            const bool ponticello = valore.Zero() && l.codice && l.codice->tipo == TipoCodiceSMD::Ponticello;
            if (!l.codice || (l.codice->tipo != suo && !ponticello) || l.codice->valore != v) {
                return "the code \"" + *codice + "\" of " + quale + " ohm reads " +
                       (l.codice ? std::to_string(l.codice->valore) : "as refused: " + l.rifiuto);
            }
        }
    }
    return {};
}

// The byte picks a small search. For 37: 37 % 3 = 1 is E6; 37 >> 2 = 9 and 9 % 3 + 1 = 1 part; 37
// >> 4 = 2 gives exponent 1, so from 10 ohm to 1 kilohm.
std::string ControllaCombinazioni(const oracolo::Numero& obiettivo, std::uint8_t parametri) {
    static constexpr std::array<int, 3> Serie{8, 9, 0};  // E3, E6, E12 by tolerance
    const int serie = parametri % 3;
    // Three parts of E12 over two decades would take a brute force of 60 000 networks.
    const int parti = std::min((parametri >> 2) % 3 + 1, serie == 2 ? 2 : 3);
    const int da = (parametri >> 4) % 6 - 1;  // 0.1 ohm to 10 kilohm
    const int a = da + 2;
    std::vector<long double> valori;
    for (int e = da; e <= a; ++e) {
        for (const int m : SerieDiRiferimento(Serie[static_cast<std::size_t>(serie)])) {
            const long double v = m * std::pow(10.0L, e - 2);
            // The range includes its upper end but nothing above it, so the last decade adds just
            // its first value: E3 gives 3 + 3 + 1 = 7 parts.
            if (e == a && m != 100) continue;
            valori.push_back(v);
        }
    }
    RichiestaCombinazioni r;
    r.obiettivo = Fisso(obiettivo);
    r.serie = serie;
    r.parti = parti;
    r.da = Fisso(oracolo::Numero::Di(1, da));
    r.a = Fisso(oracolo::Numero::Di(1, a));
    const EsitoCombinazioni esito = CercaCombinazioni(r);
    // A refused or empty search has no line to compare, and counts as no difference.
    if (!esito.rifiuto.empty() || esito.migliori.empty()) return {};
    const long double t = std::strtold(oracolo::Scrivi(obiettivo).c_str(), nullptr);
    long double migliore = INFINITY;
    for (const long double v : Reti(valori, parti)) migliore = std::min(migliore, std::fabs(v - t));
    for (std::size_t i = 0; i < esito.migliori.size(); ++i) {
        const Combinazione& c = esito.migliori[i];
        const std::string riga = TestoCombinazione(c);
        const auto letta = LeggiRiga(riga);
        if (!letta) return "the line \"" + riga + "\" does not read";
        // The value is worked out again from the printed line, so text and number must agree; the
        // margin, relative to the value, covers rounding.
        if (std::fabs(letta->formula - c.valore) > 1e-12L * letta->formula) {
            return "\"" + riga + "\" for " + r.obiettivo + ": the formula is worth " +
                   std::to_string(static_cast<double>(letta->formula));
        }
        // The first line alone has to be the nearest. The small margin keeps a tie that differs by
        // rounding from being reported.
        if (i == 0 && std::fabs(letta->formula - t) > migliore + 1e-12L * t) {
            return "\"" + riga + "\" is the best for " + r.obiettivo + " from " + r.da + " to " + r.a + " with " +
                   std::to_string(parti) + " parts, but a network is " + std::to_string(static_cast<double>(migliore)) +
                   " ohm away";
        }
    }
    return {};
}

}  // namespace tarvelo::test
