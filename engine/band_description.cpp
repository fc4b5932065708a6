// SPDX-License-Identifier: GPL-2.0-or-later
// What the bands show, in words: each band's colour and meaning, and the whole resistor.
#include "band_description.h"

#include <cstdint>
#include <initializer_list>

#include "colour_tables.h"
#include "colours_to_value.h"
#include "value_text.h"

namespace tarvelo {

namespace {

constexpr std::string_view Trattino = " \xE2\x80\x94 ";  // an em dash between blanks
constexpr std::string_view Per = "\xC3\x97";             // the multiplication sign
constexpr std::string_view Assente = "assente";
constexpr std::string_view Ohm = "\xCE\xA9";  // the omega the edits show for "W"

// Pieces joined one after the other (GCC 12 sees false overlaps in chains of +).
std::string Unisci(std::initializer_list<std::string_view> pezzi) {
    std::string r;
    for (const std::string_view p : pezzi) r.append(p);
    return r;
}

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
    return Unisci({NomiColori[static_cast<std::size_t>(idx)], Trattino, std::to_string(idx)});
}

std::string Moltiplicatore(std::int16_t idx) {
    if (idx < 0 || idx >= static_cast<std::int16_t>(ColoriBanda.size())) return std::string(Assente);
    const std::int16_t esponente = ValoriBanda[static_cast<std::size_t>(idx)];
    const std::string zeri(static_cast<std::size_t>(esponente >= 0 ? esponente : -esponente - 1), '0');
    const std::string fattore = esponente >= 0 ? Unisci({"1", zeri}) : Unisci({"0.", zeri, "1"});
    return Unisci({NomiColori[static_cast<std::size_t>(idx)], Trattino, Per, fattore});
}

std::string Tolleranza(std::int16_t idx) {
    if (idx < 0 || idx >= static_cast<std::int16_t>(TestiToll.size())) return std::string(Assente);
    const auto i = static_cast<std::size_t>(idx);
    // 50% and 20% have no band: the body shows through.
    const bool senzaBanda = ColoriToll[i] == ColoreCorpo;
    return Unisci({senzaBanda ? Assente : Nome(ColoriToll[i]), Trattino, TestiToll[i]});
}

std::string Coefficiente(std::int16_t idx) {
    if (idx < 0 || idx >= Banda6Assente) return std::string(Assente);
    const auto i = static_cast<std::size_t>(idx);
    // "200ppm" is read "200 ppm".
    const std::string_view testo = TestiCoeffT[i];
    return Unisci(
        {Nome(ColoriCoeffT[i]), Trattino, testo.substr(0, testo.size() - 3), " ", testo.substr(testo.size() - 3)});
}

// A description's colour, before the dash, and its meaning, after it.
std::string_view Colore(std::string_view descrizione) {
    return descrizione.substr(0, descrizione.find(Trattino));
}

std::string_view Significato(std::string_view descrizione) {
    const std::size_t trattino = descrizione.find(Trattino);
    return trattino == std::string_view::npos ? std::string_view{} : descrizione.substr(trattino + Trattino.size());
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

std::vector<std::string> ColoriPresenti(const BandState& s) {
    std::vector<std::string> colori;
    for (int b = 0; b < NumeroBande; ++b) {
        const std::string banda = DescriviBanda(s, static_cast<Band>(b));
        if (Colore(banda) != Assente) colori.emplace_back(Colore(banda));
    }
    return colori;
}

std::string DescriviResistore(const BandState& s) {
    std::string valore = FormattaValore(s, ValoreDelleBande(s));
    valore.erase(0, valore.find_first_not_of(' '));
    valore.replace(valore.rfind('W'), 1, Ohm);

    std::array<std::string, NumeroBande> bande;
    for (std::size_t b = 0; b < bande.size(); ++b) bande[b] = DescriviBanda(s, static_cast<Band>(b));
    const std::string& tolleranza = bande[static_cast<std::size_t>(Indice(Band::Banda5))];
    const std::string& coefficiente = bande[static_cast<std::size_t>(Indice(Band::Banda6))];

    std::string riga = Unisci({valore, " ", Significato(tolleranza)});
    if (Colore(coefficiente) != Assente) riga.append(" ").append(Significato(coefficiente));
    riga.append(Trattino);
    std::string_view spazio;
    for (const std::string& colore : ColoriPresenti(s)) {
        riga.append(spazio).append(colore);
        spazio = " ";
    }
    return riga;
}

}  // namespace tarvelo
