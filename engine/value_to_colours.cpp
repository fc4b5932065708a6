// SPDX-License-Identifier: GPL-2.0-or-later
// From a typed value, tolerance and coefficient to the colour code.
#include "value_to_colours.h"

#include <array>
#include <string>

#include "band_paint.h"
#include "colour_tables.h"
#include "decimal.h"
#include "refusals.h"
#include "series.h"
#include "value_text.h"

namespace tarvelo {

namespace {

// A resistance becomes digits plus a decade, then band indices kept in BandState and colours sent
// through WindowOps. ConvertiValore runs the whole path: it reads the edits, refuses bad input,
// moves to the nearest standard value, paints it and rewrites the edits. The tolerance chooses
// between two digits and three, and FormattaValore reads that choice back from IdxBanda4, so
// painting must come before formatting.
constexpr std::string_view TolleranzaNonValida = "Tolleranza non valida!";
constexpr std::string_view CoefficienteNonValido = "Coefficiente di temperatura non valido!";

// The decade belongs to the first digit, so the digits after it are taken off: 4700 ohms, decade
// 3, is 47 x 10^2 with two digits and 470 x 10^1 with three. IndiceMoltiplicatore checks no range
// first, so the clamps keep its result within the table.
std::int16_t MoltiplicatoreDiDecade(int decade, bool treCifre) {
    const int m = decade - (treCifre ? 2 : 1);  // power of ten of the multiplier
    if (m <= -2) return 10;                     // silver, x0.01
    if (m == -1) return 11;                     // gold, x0.1
    return static_cast<std::int16_t>(m > 9 ? 9 : m);
}

// The value's message first, with why, then the tolerance's.
void Rifiuta(WindowOps& w, std::optional<Rifiuto> valore, double tollLetta, bool tolleranza) {
    if (valore) {
        // ShowError is modal, so the refused text stays in the edit until the user has closed the
        // message.
        w.ShowError(ValoreNonValido, SpiegaValore(*valore, tollLetta));
        w.SetEditText(Edit::Value, "");
    }
    if (tolleranza) {
        w.ShowError(TolleranzaNonValida, SpiegaToll());
        w.SetEditText(Edit::Toll, "");
    }
}

}  // namespace

CifreCodice CifreDelValore(double valore) {
    CifreCodice c;
    const Decimale d(valore);
    if (d.Zero() || d.Negativo() || d.Decade() > 20) return c;
    // The value times 100, with two decimals: 4700 gives "470000.00", point at 6, decade 3; 0.47
    // gives "47.00", point at 2, decade -1. Taking the decade from this text keeps it in step with
    // the digits after rounding.
    const std::string testo = d.Fisso(2, 2);
    const auto punto = testo.find('.');
    c.decade = static_cast<int>(punto) - 3;
    c.valide = true;
    for (std::size_t i = 0; i < c.cifra.size(); ++i) {
        const char ch = i < testo.size() ? testo[i] : '.';
        if (ch >= '0' && ch <= '9') {
            c.cifra[i] = static_cast<std::int16_t>(ch - '0');
        } else {
            // The point was met: 0.47 gives 4, 7, -1. Mostrabile admits that only for the
            // two-digit code, which ignores the third entry.
            c.cifra[i] = -1;
        }
    }
    if (testo == "0.00") c.valide = false;
    return c;
}

bool Mostrabile(const CifreCodice& c, double tolleranza) {
    if (!c.valide) return false;
    // The smallest multiplier is x0.01, so two digits reach down to 10 x 0.01 = 0.10 ohm and three
    // only to 100 x 0.01 = 1.00 ohm.
    const int minima = tolleranza >= SogliaQuattroBande ? -1 : 0;
    return c.decade >= minima && c.decade <= 10;
}

bool CodiceMostrabile(double valore, double tolleranza) {
    return Mostrabile(CifreDelValore(valore), tolleranza);
}

std::int16_t IndiceMoltiplicatore(double valore, double tolleranza) {
    return MoltiplicatoreDiDecade(CifreDelValore(valore).decade, tolleranza < SogliaQuattroBande);
}

bool ValoreAColori(BandState& s, WindowOps& w, double valore, double tolleranza, std::int16_t coefficiente) {
    return ValoreAColori(s, w, CifreDelValore(valore), tolleranza, coefficiente);
}

bool ValoreAColori(BandState& s, WindowOps& w, const CifreCodice& c, double tolleranza, std::int16_t coefficiente) {
    // Comes before any write, so a false return leaves both the state and the window as they were.
    if (!Mostrabile(c, tolleranza)) return false;
    const bool treCifre = tolleranza < SogliaQuattroBande;
    const bool tollNota = IndiceToll(tolleranza) >= 0;

    if (!treCifre) {
        w.SetBandAbsent(Band::Banda4);
        // Must precede CercaToll, whose colour then fills the absent band. A tolerance outside the
        // ten texts leaves Banda5 and its index alone.
        if (tollNota) w.SetBandAbsent(Band::Banda5);
        w.SetBandAbsent(Band::Banda6);
        s.IdxBanda1 = c.cifra[0];
        s.IdxBanda2 = c.cifra[1];
        s.IdxBanda3 = MoltiplicatoreDiDecade(c.decade, treCifre);
        s.IdxBanda4 = Banda4Assente;
        if (tollNota) s.IdxBanda5 = static_cast<std::int16_t>(CercaToll(w, tolleranza));
        s.IdxBanda6 = Banda6Assente;
        ColoraCifra(w, Band::Banda1, s.IdxBanda1);
        ColoraCifra(w, Band::Banda2, s.IdxBanda2);
        ColoraCifra(w, Band::Banda3, s.IdxBanda3);
    } else {
        w.SetBandPresent(Band::Banda4);
        if (tollNota) w.SetBandPresent(Band::Banda5);
        s.IdxBanda1 = c.cifra[0];
        s.IdxBanda2 = c.cifra[1];
        s.IdxBanda3 = c.cifra[2];
        s.IdxBanda4 = MoltiplicatoreDiDecade(c.decade, treCifre);
        if (tollNota) s.IdxBanda5 = static_cast<std::int16_t>(CercaToll(w, tolleranza));
        // May be -1 or -2, which ConvertiValore tells apart afterwards.
        s.IdxBanda6 = CercaCoeffT(w, coefficiente);
        if (s.IdxBanda6 >= 0) {
            w.SetBandPresent(Band::Banda6);
            ColoraCoeffT(w, s.IdxBanda6);
        } else {
            w.SetBandAbsent(Band::Banda6);
        }
        ColoraCifra(w, Band::Banda1, s.IdxBanda1);
        ColoraCifra(w, Band::Banda2, s.IdxBanda2);
        ColoraCifra(w, Band::Banda3, s.IdxBanda3);
        ColoraCifra(w, Band::Banda4, s.IdxBanda4);
    }
    if (tollNota) ColoraToll(w, s.IdxBanda5);
    return true;
}

void RiordinaCoeffT(const BandState& s, WindowOps& w) {
    if (s.IdxBanda6 >= 0 && s.IdxBanda6 < Banda6Assente) {
        w.SetEditText(Edit::CoeffT, TestiCoeffT[static_cast<std::size_t>(s.IdxBanda6)]);
    } else if (s.IdxBanda6 == Banda6Assente) {
        w.SetEditText(Edit::CoeffT, "");
    }
}

void ConvertiValore(BandState& s, WindowOps& w) {
    const Letti l = LeggiValore(w);
    const int t = CercaToll(w, l.tolleranza);
    s.IdxBanda6 = CercaCoeffT(w, l.coefficiente);

    const double valore = l.valore;
    std::optional<Rifiuto> perche;
    // An unreadable text also leaves valore at 0, so testing this first gives the right reason.
    if (l.stato != 0) {
        perche = Rifiuto::Illeggibile;
    } else if (!(valore > 0.0)) {
        perche = Rifiuto::NonPositivo;
    }
    if (perche || t < 0) {
        Rifiuta(w, perche, l.tolleranza, t < 0);
        return;
    }

    // A standard value that the code cannot show (below 0.10 ohm in the
    // four-band code, below 1.00 ohm in the five-band one, or too high) is
    // refused like an unreadable text, and leaves the place in the series.
    const std::int16_t posto = s.IdxSerie;
    const double standard = ValoreStdVicino(s, w, valore, l.tolleranza);
    if (!ValoreAColori(s, w, standard, l.tolleranza, l.coefficiente)) {
        s.IdxSerie = posto;
        // Only the two ends of the range fail here, and both lower limits lie at or below 1 ohm,
        // so one comparison tells them apart.
        Rifiuta(w, Minore(standard, 1.0) ? Rifiuto::TroppoPiccolo : Rifiuto::TroppoGrande, l.tolleranza, false);
        return;
    }
    w.SetEditText(Edit::Value, FormattaValore(s, standard));
    w.SetEditText(Edit::Toll, TestiToll[static_cast<std::size_t>(t)]);

    // With four bands the index is already Banda6Assente, so a typed coefficient is just cleared
    // by the default case, without a message.
    switch (s.IdxBanda6) {
        case -2:
            w.ShowError(CoefficienteNonValido, SpiegaCoeffT());
            s.IdxBanda6 = Banda6Assente;
            w.SetBandAbsent(Band::Banda6);
            w.SetEditText(Edit::CoeffT, "");
            break;
        case -1: s.IdxBanda6 = Banda6Assente; break;
        default: RiordinaCoeffT(s, w); break;
    }
    // The arrows go on from what the conversion used.
    s.IdxToll = static_cast<std::int16_t>(t);
    // Read after the switch, which has turned -1 and -2 into Banda6Assente.
    s.IdxCoeffT = s.IdxBanda6;
}

}  // namespace tarvelo
