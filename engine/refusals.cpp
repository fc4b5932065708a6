// SPDX-License-Identifier: GPL-2.0-or-later
// Why a text is refused, in one line for under its message.
#include "refusals.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

#include "colour_tables.h"
#include "series.h"
#include "value_text.h"
#include "value_to_colours.h"

namespace tarvelo {

namespace {

constexpr std::string_view Ohm = "\xCE\xA9";  // the message boxes show it as it is

// "a, b, c e d", largest number first.
template <std::size_t N, class Numero>
std::string Elenco(const std::array<std::string_view, N>& testi, const std::array<Numero, N>& numeri) {
    std::array<std::size_t, N> ordine{};
    std::iota(ordine.begin(), ordine.end(), std::size_t{0});
    std::stable_sort(ordine.begin(), ordine.end(), [&](std::size_t a, std::size_t b) { return numeri[a] > numeri[b]; });
    std::string r;
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) r += i + 1 == N ? " e " : ", ";
        r += testi[ordine[i]];
    }
    return r;
}

// As the value edit writes it, with the ohm sign itself.
std::string Resistenza(double valore, bool dueCifre) {
    BandState s;
    s.IdxBanda4 = dueCifre ? Banda4Assente : std::int16_t{0};
    std::string t = FormattaValore(s, valore);
    t.erase(0, t.find_first_not_of(' '));
    t.replace(t.size() - 1, 1, Ohm);
    return t;
}

}  // namespace

std::string SpiegaValore(Rifiuto perche, double tolleranza) {
    const bool dueCifre = tolleranza >= SogliaQuattroBande;
    const int idx = IndiceToll(tolleranza);
    switch (perche) {
        case Rifiuto::Illeggibile: return "Scrivi un numero di ohm, per esempio 4700, 4.7K, 4K7, 0,47 o 470R.";
        case Rifiuto::NonPositivo: return "Il valore deve essere maggiore di zero.";
        case Rifiuto::TroppoPiccolo: {
            // Tolerances without a band of their own (20%, 50%) use three bands.
            const std::string_view bande = !dueCifre ? "cinque" : idx >= 8 ? "tre" : "quattro";
            return "Il valore pi\xC3\xB9 basso che il codice a " + std::string(bande) + " bande mostra \xC3\xA8 " +
                   Resistenza(dueCifre ? 0.1 : 1.0, dueCifre) + ".";
        }
        case Rifiuto::TroppoGrande: {
            if (idx < 0) return "Il valore \xC3\xA8 troppo alto per il codice a colori.";
            // The last value of the series in the highest decade the code has.
            const auto serie = SerieToll(idx);
            const double massimo = serie.back() * PotenzaDiDieci(8);
            return "Con tolleranza " + std::string(TestiToll[static_cast<std::size_t>(idx)]) +
                   " il valore pi\xC3\xB9 alto che il codice mostra \xC3\xA8 " + Resistenza(massimo, dueCifre) + ".";
        }
    }
    return {};
}

std::string SpiegaToll() {
    return "Le tolleranze sono " + Elenco(TestiToll, NumeriToll()) + ".";
}

std::string SpiegaCoeffT() {
    return "I coefficienti sono " + Elenco(TestiCoeffT, NumeriCoeffT()) + ".";
}

}  // namespace tarvelo
