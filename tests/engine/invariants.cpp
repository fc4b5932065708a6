// SPDX-License-Identifier: GPL-2.0-or-later
// What must hold after every event, whatever came before.
#include "invariants.h"

#include <algorithm>

#include "numeric_checks.h"
#include "oracle_reading.h"
#include "oracle_tables.h"

namespace tarvelo::test {

namespace {

bool Fra(int x, int lo, int hi) {
    return x >= lo && x <= hi;
}

std::string Fuori(const char* nome, int x) {
    return std::string(nome) + " out of range: " + std::to_string(x);
}

// An empty text passes, as a field the engine has blanked.
template <class Voci>
bool Tra(const Voci& voci, std::string_view t) {
    return t.empty() || std::any_of(voci.begin(), voci.end(), [t](const auto& v) { return v.testo == t; });
}

// idx is not checked, so VerificaIntervalli has to have accepted the state first.
std::uint32_t Colore(int idx) {
    return oracolo::Cifre[static_cast<std::size_t>(idx)].colore.rgb;
}

// A canonical value text and the bands agree to the digits the text shows.
std::string ValoreCoerente(const BandState& s, const std::string& testo) {
    if (testo.empty() || TestoDelleBande(s, testo)) return {};
    return "the value text \"" + testo + "\" is not what the bands encode: " + Indici(s);
}

}  // namespace

// Takes the text apart from its end: "W", an optional prefix, one blank, then the number field.
bool TestoValoreCanonico(std::string_view t) {
    if (t.empty()) return true;
    if (t.size() < 5 || !t.ends_with('W')) return false;
    t.remove_suffix(1);
    if (t.back() == 'K' || t.back() == 'M' || t.back() == 'G') t.remove_suffix(1);
    if (!t.ends_with(' ')) return false;
    t.remove_suffix(1);
    const std::string numero(t);
    const auto primo = numero.find_first_not_of(' ');
    // Padding is accepted only to fill the field to three characters: " 47 W" passes, while "47 W"
    // and "  47 W" do not.
    if (numero.size() < 3 || primo == std::string::npos || (primo > 0 && numero.size() > 3)) return false;
    const std::string cifre = numero.substr(primo);
    const auto punto = cifre.find('.');
    if (cifre.find_first_not_of("0123456789.") != std::string::npos) return false;
    // A point needs a digit on both sides and may occur once, so ".47 W" and "47. W" are refused.
    if (punto != std::string::npos &&
        (punto == 0 || punto + 1 == cifre.size() || cifre.find('.', punto + 1) != std::string::npos)) {
        return false;
    }
    return oracolo::LeggiDecimale(cifre).Letto();
}

// Does two things for each call: judges the text it wrote, and keeps stantia_ up to date. Calls
// must come in the order they were made, because a repaint after a refusal clears the mark and one
// before it does not.
std::string Invarianti::Annota(const Chiamata& c) {
    using T = Chiamata::Tipo;
    switch (c.tipo) {
        case T::SetEditText:
            if (c.edit == Edit::Value && !TestoValoreCanonico(c.testo))
                return "not a canonical value text: " + Stampa(c);
            if (c.edit == Edit::Toll && !Tra(oracolo::Tolleranze, c.testo)) return "not a tolerance text: " + Stampa(c);
            if (c.edit == Edit::CoeffT && !Tra(oracolo::Coefficienti, c.testo)) {
                return "not a coefficient text: " + Stampa(c);
            }
            break;
        case T::ShowError:
            if (c.dettaglio.empty()) return "a message without its reason: " + Stampa(c);
            // A refused value or tolerance leaves the lookups' paint on bands 5 and 6.
            if (c.testo == "Valore non valido!" || c.testo == "Tolleranza non valida!")
                stantia_[4] = stantia_[5] = true;
            break;
        // Only these two operations count as drawing the band again; a colour or an outline alone
        // leaves the mark standing.
        case T::SetBandPresent:
        case T::SetBandAbsent:
            if (c.banda == Band::Banda5) stantia_[4] = false;
            if (c.banda == Band::Banda6) stantia_[5] = false;
            break;
        case T::SetBandColour:
        case T::SetBandOutline: break;
    }
    return {};
}

// Reports the first index found outside its range. The code that looks up colours by these indices
// relies on this having passed.
std::string VerificaIntervalli(const BandState& s) {
    if (!Fra(s.IdxBanda1, 1, 9)) return Fuori("IdxBanda1", s.IdxBanda1);
    if (!Fra(s.IdxBanda2, 0, 9)) return Fuori("IdxBanda2", s.IdxBanda2);
    if (!Fra(s.IdxBanda3, 0, 11)) return Fuori("IdxBanda3", s.IdxBanda3);
    if (!Fra(s.IdxBanda4, 0, 12)) return Fuori("IdxBanda4", s.IdxBanda4);
    if (!Fra(s.IdxBanda5, 0, 9)) return Fuori("IdxBanda5", s.IdxBanda5);
    if (!Fra(s.IdxBanda6, -2, 8)) return Fuori("IdxBanda6", s.IdxBanda6);
    if (!Fra(s.IdxSerie, 0, 191)) return Fuori("IdxSerie", s.IdxSerie);
    if (!Fra(s.IdxToll, 0, 9)) return Fuori("IdxToll", s.IdxToll);
    if (!Fra(s.IdxCoeffT, 0, 8)) return Fuori("IdxCoeffT", s.IdxCoeffT);
    // Index 12 means that band 4 is absent, and only then may band 3 go above 9. IdxBanda3 10 is
    // accepted with IdxBanda4 12 and refused with IdxBanda4 1.
    if (s.IdxBanda4 < 12 && s.IdxBanda3 > 9) return "band 3 is no digit beside band 4";
    return {};
}

// To be called after each event, with the same object for the whole run, since recolorata_ and
// stantia_ carry over. The ranges come first because the later checks index tables with them. Stop
// the run at the first non-empty answer: once a call has failed, the ones after it no longer reach
// Annota and the marks stop following the window.
std::string Invarianti::Verifica(const BandState& s, FakeWindow& w) {
    if (std::string fuori = VerificaIntervalli(s); !fuori.empty()) return fuori;

    std::string errore;
    // The last value text the engine wrote in this event, if no digit or
    // multiplier band changed after it.
    const std::string* valoreScritto = nullptr;
    for (const auto& c : w.calls) {
        if (errore.empty()) errore = Annota(c);
        if (c.tipo == Chiamata::Tipo::SetEditText && c.edit == Edit::Value) {
            valoreScritto = &c.testo;
        } else if (c.tipo != Chiamata::Tipo::SetEditText && c.tipo != Chiamata::Tipo::ShowError &&
                   Indice(c.banda) < Indice(Band::Banda5)) {
            // Bands 5 and 6 do not touch the value, so they leave the text to be checked. The
            // condition rules out the text and message calls by type because their unused banda
            // defaults to Banda1 and would look like a digit band changing.
            valoreScritto = nullptr;
        }
    }
    // valoreScritto points into w.calls, so this has to come before the clear.
    if (errore.empty() && valoreScritto) errore = ValoreCoerente(s, *valoreScritto);
    w.calls.clear();
    if (!errore.empty()) return errore;

    // Once set, this stays set. Until band 1 has been seen with a look other than its opening one,
    // its colour is not held against the state.
    recolorata_ = recolorata_ || w.looks[0] != AspettiIniziali[0];
    return VerificaAspetti(s, w.looks, recolorata_, {stantia_[4], stantia_[5]});
}

// Works on any state and looks passed in, but the indices must already be in range. Bands 1 to 4
// have to match exactly; stantie loosens the check for band 5 (first entry) and band 6 (second).
std::string VerificaAspetti(const BandState& s, const std::array<BandLook, NumeroBande>& l, bool banda1Colorata,
                            std::array<bool, 2> stantie) {
    const auto cb = Colore;
    const auto diverso = [&](const char* banda) {
        return std::string(banda) + " disagrees: " + Indici(s) + " / " + Descrivi(l);
    };
    if (banda1Colorata && l[0] != BandLook::Present(cb(s.IdxBanda1))) return diverso("Banda1");
    if (l[1] != BandLook::Present(cb(s.IdxBanda2))) return diverso("Banda2");
    if (l[2] != BandLook::Present(cb(s.IdxBanda3))) return diverso("Banda3");
    if (l[3] != (s.IdxBanda4 == 12 ? BandLook::Absent() : BandLook::Present(cb(s.IdxBanda4)))) return diverso("Banda4");
    // A band the lookups of a refused conversion painted shows one of its own colours.
    const auto unaToll = [&] {
        return l[4] == BandLook::Absent() ||
               std::any_of(oracolo::Tolleranze.begin(), oracolo::Tolleranze.end(),
                           [&](const auto& t) { return l[4].solid && l[4].fill == t.colore.rgb; });
    };
    const auto unCoeff = [&] {
        return l[5] == BandLook::Absent() ||
               std::any_of(oracolo::Coefficienti.begin(), oracolo::Coefficienti.end(),
                           [&](const auto& c) { return l[5].solid && l[5].fill == c.colore.rgb; });
    };
    if (stantie[0]) {
        if (!unaToll()) return diverso("Banda5");
    } else {
        // Indices 0 to 7 need the matching solid fill, whatever the outline. For 8 and 9 the band
        // is either absent or a dotted outline filled with Corpo.
        const bool ok =
            s.IdxBanda5 <= 7
                ? l[4].solid && l[4].fill == oracolo::Tolleranze[static_cast<std::size_t>(s.IdxBanda5)].colore.rgb
                : l[4] == BandLook::Absent() || (l[4].dotted && l[4].solid && l[4].fill == oracolo::Corpo);
        if (!ok) return diverso("Banda5");
    }
    if (stantie[1]) {
        if (!unCoeff()) return diverso("Banda6");
    } else {
        // The indices -2, -1 and 8 all mean a band that is not drawn. Unlike band 5, the whole
        // look is compared.
        const BandLook atteso =
            Fra(s.IdxBanda6, 0, 7)
                ? BandLook::Present(oracolo::Coefficienti[static_cast<std::size_t>(s.IdxBanda6)].colore.rgb)
                : BandLook::Absent();
        if (l[5] != atteso) return diverso("Banda6");
    }
    return {};
}

}  // namespace tarvelo::test
