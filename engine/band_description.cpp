// SPDX-License-Identifier: GPL-2.0-or-later
// What a band shows, in words: its colour and what the colour means in its place.
#include "band_description.h"

#include <cstdint>

#include "colour_tables.h"

namespace tarvelo {

namespace {

constexpr std::string_view Trattino = " \xE2\x80\x94 ";  // an em dash between blanks
constexpr std::string_view Per = "\xC3\x97";             // the multiplication sign
constexpr std::string_view Assente = "assente";

// The colour's name, found by its value: the tolerance and coefficient
// colours are all colours of the digits too.
std::string_view Nome(std::uint32_t colore) {
    for (std::size_t i = 0; i < ColoriBanda.size(); ++i) {
        if (ColoriBanda[i] == colore) return NomiColori[i];
    }
    return "?";
}

std::string Cifra(std::int16_t idx) {
    if (idx < 0 || idx > 9) return std::string(Assente);
    return std::string(NomiColori[static_cast<std::size_t>(idx)]) + std::string(Trattino) + std::to_string(idx);
}

std::string Moltiplicatore(std::int16_t idx) {
    if (idx < 0 || idx >= static_cast<std::int16_t>(ColoriBanda.size())) return std::string(Assente);
    const std::int16_t esponente = ValoriBanda[static_cast<std::size_t>(idx)];
    std::string fattore;
    if (esponente >= 0) {
        fattore = "1" + std::string(static_cast<std::size_t>(esponente), '0');
    } else {
        fattore = "0." + std::string(static_cast<std::size_t>(-esponente - 1), '0') + "1";
    }
    return std::string(NomiColori[static_cast<std::size_t>(idx)]) + std::string(Trattino) + std::string(Per) +
           fattore;
}

std::string Tolleranza(std::int16_t idx) {
    if (idx < 0 || idx >= static_cast<std::int16_t>(TestiToll.size())) return std::string(Assente);
    const auto i = static_cast<std::size_t>(idx);
    // 50% and 20% have no band: the body shows through.
    const bool senzaBanda = ColoriToll[i] == ColoreCorpo;
    return std::string(senzaBanda ? Assente : Nome(ColoriToll[i])) + std::string(Trattino) + std::string(TestiToll[i]);
}

std::string Coefficiente(std::int16_t idx) {
    if (idx < 0 || idx >= Banda6Assente) return std::string(Assente);
    const auto i = static_cast<std::size_t>(idx);
    std::string testo(TestiCoeffT[i]);
    testo.insert(testo.size() - 3, " ");  // "200ppm" is read "200 ppm"
    return std::string(Nome(ColoriCoeffT[i])) + std::string(Trattino) + testo;
}

}  // namespace

std::string DescriviBanda(const BandState& s, Band banda) {
    const bool quattroBande = s.IdxBanda4 == Banda4Assente;
    switch (banda) {
        case Band::Banda1: return Cifra(s.IdxBanda1);
        case Band::Banda2: return Cifra(s.IdxBanda2);
        case Band::Banda3: return quattroBande ? Moltiplicatore(s.IdxBanda3) : Cifra(s.IdxBanda3);
        case Band::Banda4: return quattroBande ? std::string(Assente) : Moltiplicatore(s.IdxBanda4);
        case Band::Banda5: return Tolleranza(s.IdxBanda5);
        case Band::Banda6: return Coefficiente(s.IdxBanda6);
    }
    return std::string(Assente);
}

}  // namespace tarvelo
