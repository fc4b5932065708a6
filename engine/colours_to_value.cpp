// SPDX-License-Identifier: GPL-2.0-or-later
// From the bands as set to the value, tolerance and coefficient texts.
#include "colours_to_value.h"

#include "colour_tables.h"
#include "series.h"
#include "value_text.h"
#include "value_to_colours.h"

namespace tarvelo {

namespace {

// Too small to reach the first three digits: the lowest two-digit reading, 10 * 0.01 = 0.1,
// becomes 0.10001 and still starts 100.
constexpr double Scarto = 0.00001;  // ohm, added to every computed value

// The index must be 0..11. An absent band 4 holds 12, one past the table, so it is tested before
// this is called.
std::int16_t Vb(std::int16_t idx) { return ValoriBanda[static_cast<std::size_t>(idx)]; }

bool CoefficienteDisegnato(std::int16_t idx) { return idx >= 0 && idx < Banda6Assente; }

}  // namespace

double ValoreDelleBande(const BandState& s) {
    double v = 0.0;
    if (s.IdxBanda4 == Banda4Assente) {
        v = (10 * Vb(s.IdxBanda1) + Vb(s.IdxBanda2)) * PotenzaDiDieci(Vb(s.IdxBanda3));
    } else {
        v = (100 * Vb(s.IdxBanda1) + 10 * Vb(s.IdxBanda2) + Vb(s.IdxBanda3)) * PotenzaDiDieci(Vb(s.IdxBanda4));
    }
    return v;
}

void ColoriAValore(BandState& s, WindowOps& w) {
    // The search takes the code's own value: the small amount added for the
    // text would break the ties between two standard values.
    const double codice = ValoreDelleBande(s);
    double v = codice + Scarto;

    if (s.SoloStandard) {
        const double t = NumeriToll()[static_cast<std::size_t>(s.IdxBanda5)];
        const std::int16_t c =
            CoefficienteDisegnato(s.IdxBanda6) ? NumeriCoeffT()[static_cast<std::size_t>(s.IdxBanda6)] : std::int16_t{-1};
        const auto vicino = CercaValoreStd(codice, s.IdxBanda5);
        const CifreCodice cifreVicino = vicino ? CifreDelValore(vicino->valore) : CifreCodice{};
        if (vicino && Mostrabile(cifreVicino, t)) {
            v = AdottaValoreStd(s, w, t, *vicino);
            ValoreAColori(s, w, cifreVicino, t, c);
        }
    }

    w.SetEditText(Edit::Value, FormattaValore(s, v));
    w.SetEditText(Edit::Toll, TestiToll[static_cast<std::size_t>(s.IdxBanda5)]);
    s.IdxToll = s.IdxBanda5;
    if (CoefficienteDisegnato(s.IdxBanda6)) {
        w.SetEditText(Edit::CoeffT, TestiCoeffT[static_cast<std::size_t>(s.IdxBanda6)]);
        s.IdxCoeffT = s.IdxBanda6;
    } else {
        w.SetEditText(Edit::CoeffT, "");
        s.IdxCoeffT = CoeffTNessuno;
    }
}

}  // namespace tarvelo
