// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes as the inputs of the combinations search: it never fails,
// and every line it shows says its formula's value and is made of standard parts.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "combinations.h"
#include "formula_check.h"
#include "reference_series.h"

namespace {

using namespace tarvelo;

// The tolerance index of each series the search offers, by its own table.
constexpr int TollDellaSerie[] = {8, 9, 0, 1, 2, 3, 4};

[[noreturn]] void Fallisci(const std::string& perche, const std::string& riga) {
    std::fprintf(stderr, "%s: %s\n", perche.c_str(), riga.c_str());
    std::abort();
}

// Whether a part is a series value times a power of ten, by the reference list.
bool Standard(double v, int serie) {
    if (!(v > 0)) return false;
    double m = v;
    while (m >= 999.5) m /= 10;
    while (m < 99.5) m *= 10;
    const long n = std::lround(m);
    if (std::fabs(m - static_cast<double>(n)) > 1e-6 * m) return false;
    for (const int s : test::SerieDiRiferimento(TollDellaSerie[serie])) {
        if (s == n) return true;
    }
    return false;
}

}  // namespace

// Six lines: target, series (a byte), most parts (a byte), from, to, left out.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    std::vector<std::string> campi(1);
    for (std::size_t i = 0; i < n; ++i) {
        if (dati[i] == '\n' && campi.size() < 6) {
            campi.emplace_back();
        } else {
            campi.back() += static_cast<char>(dati[i]);
        }
    }
    campi.resize(6);
    RichiestaCombinazioni r;
    r.obiettivo = campi[0];
    r.serie = campi[1].empty() ? 0 : static_cast<unsigned char>(campi[1][0]) % 7;
    r.parti = campi[2].empty() ? 2 : 1 + static_cast<unsigned char>(campi[2][0]) % 4;
    // The larger searches only on the smaller series, so that each input runs in a moment.
    if (r.parti == 4) r.serie %= 3;
    if (r.parti == 3) r.serie %= 5;
    r.da = campi[3];
    r.a = campi[4];
    r.escludi = campi[5];

    const EsitoCombinazioni e = CercaCombinazioni(r);
    if (e.annullata) Fallisci("cancelled without being asked", r.obiettivo);
    if (!e.rifiuto.empty() && !e.migliori.empty()) Fallisci("lines under a refusal", e.rifiuto);
    if (e.rifiuto.empty() && e.migliori.empty()) Fallisci("neither lines nor a refusal", r.obiettivo);
    if (e.migliori.size() > NumeroCombinazioni) Fallisci("more than ten lines", r.obiettivo);
    double prima = 0;
    for (const Combinazione& c : e.migliori) {
        const std::string riga = TestoCombinazione(c);
        const auto letta = test::LeggiRiga(riga);
        if (!letta) Fallisci("a line that does not read", riga);
        if (letta->parti != c.parti || c.parti < 1 || c.parti > r.parti) Fallisci("wrong number of parts", riga);
        // The value shown, to its six digits, is the formula's.
        const double f = static_cast<double>(letta->formula);
        if (std::fabs(f - letta->valore) > 6e-6 * f) Fallisci("value other than the formula's", riga);
        if (letta->esatto != c.esatta) Fallisci("exactness shown wrongly", riga);
        if (!letta->esatto && letta->errore == 0) Fallisci("an inexact line with no error", riga);
        if (std::fabs(c.errore) < std::fabs(prima) * (1 - 1e-9)) Fallisci("lines out of order", riga);
        prima = c.errore;
        if (c.valoriParti.size() != static_cast<std::size_t>(c.parti)) Fallisci("parts not listed", riga);
        for (const double v : c.valoriParti) {
            if (!Standard(v, r.serie)) Fallisci("a part that is no standard value", riga);
        }
        if (!(c.minimo <= c.valore && c.valore <= c.massimo)) Fallisci("a range without its value", riga);
    }
    return 0;
}
