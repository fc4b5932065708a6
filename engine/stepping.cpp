// SPDX-License-Identifier: GPL-2.0-or-later
// Stepping through standard values, tolerances and temperature coefficients.
#include "stepping.h"

#include "colour_tables.h"
#include "decimal.h"
#include "refusals.h"
#include "series.h"
#include "value_text.h"
#include "value_to_colours.h"

namespace tarvelo {

namespace {

constexpr double LimiteSuperiore = 1'000'000'000.0;
constexpr double Scarto = 0.00001;

// Every value below 1 ohm counts as lying in the decade 0.1 to 0.99.
std::int16_t DecadeDelPasso(double v) {
    const Decimale d(v);
    return static_cast<std::int16_t>(Minore(v, 1.0) ? -1 : d.Decade());
}

double ValoreDelPosto(std::int16_t decade, std::span<const std::int16_t> tab, std::int16_t posto) {
    return PotenzaDiDieci(static_cast<std::int16_t>(decade - 2)) * tab[static_cast<std::size_t>(posto)];
}

void ScriviTesti(BandState& s, WindowOps& w, int t, double v) {
    if (t >= 0) w.SetEditText(Edit::Toll, TestiToll[static_cast<std::size_t>(t)]);
    w.SetEditText(Edit::Value, FormattaValore(s, v));
    RiordinaCoeffT(s, w);
}

// A step would need the five-band code for a standard value below its lowest,
// 1.00 ohm: the step is refused with the reason, and nothing changes.
bool SottoCinqueBande(WindowOps& w, const std::optional<ValoreStd>& vicino, double tolleranza) {
    if (!vicino || tolleranza >= SogliaQuattroBande || !Minore(vicino->valore, 1.0)) return false;
    w.ShowError(ValoreNonValido, SpiegaValore(Rifiuto::TroppoPiccolo, tolleranza));
    return true;
}

// The arrows step from the tolerance or coefficient the box shows, typed or
// written, and from the remembered place only when it shows none of them.
std::int16_t Accanto(int mostrato, std::int16_t ricordato, int passo, int posti) {
    const int da = mostrato >= 0 ? mostrato : ricordato;
    return static_cast<std::int16_t>((da + passo + posti) % posti);
}

void PassoToll(BandState& s, WindowOps& w, int passo) {
    const Letti l = LeggiValore(w);
    const std::int16_t idx = Accanto(IndiceToll(l.tolleranza), s.IdxToll, passo, 10);
    // The tolerance as the text about to be written reads.
    const double tolleranza = NumeriToll()[static_cast<std::size_t>(idx)];
    const auto vicino = CercaValoreStd(l.valore, idx);
    if (SottoCinqueBande(w, vicino, tolleranza)) return;
    s.IdxToll = idx;
    w.SetEditText(Edit::Toll, TestiToll[static_cast<std::size_t>(idx)]);
    // Nothing to snap (no value above zero), or a value the code cannot show:
    // Value and the bands stay as they are.
    if (!vicino) return;
    const CifreCodice cifre = CifreDelValore(vicino->valore);
    if (!Mostrabile(cifre, tolleranza)) return;
    // What ValoreStdVicino would find again.
    const double v = AdottaValoreStd(s, w, tolleranza, *vicino);
    ValoreAColori(s, w, cifre, tolleranza, l.coefficiente);
    w.SetEditText(Edit::Value, FormattaValore(s, v));
    RiordinaCoeffT(s, w);
}

void PassoCoeffT(BandState& s, WindowOps& w, int passo) {
    const Letti l = LeggiValore(w);
    const std::int16_t idx = Accanto(IndiceCoeffT(l.coefficiente), s.IdxCoeffT, passo, CoeffTNessuno + 1);
    // A coefficient is drawn only in the five-band code; 2% is its largest tolerance.
    constexpr double TollMassima = 2.0;
    const double tolleranza = l.tolleranza > TollMassima ? TollMassima : l.tolleranza;
    const int t = IndiceToll(tolleranza);
    const auto vicino = t < 0 ? std::nullopt : CercaValoreStd(l.valore, t);
    if (SottoCinqueBande(w, vicino, tolleranza)) return;
    s.IdxCoeffT = idx;
    if (idx < CoeffTNessuno) {
        w.SetEditText(Edit::CoeffT, TestiCoeffT[static_cast<std::size_t>(idx)]);
    } else {
        w.SetEditText(Edit::CoeffT, "");
    }
    // The coefficient as the text just written reads: its number, or none.
    const std::int16_t coefficiente =
        idx < CoeffTNessuno ? NumeriCoeffT()[static_cast<std::size_t>(idx)] : std::int16_t{-1};
    // 2% or less but none of the ten, no value above zero, or a value the
    // code cannot show: nothing to snap to.
    if (!vicino) return;
    const CifreCodice cifre = CifreDelValore(vicino->valore);
    if (!Mostrabile(cifre, tolleranza)) return;
    if (l.tolleranza > TollMassima) {
        s.IdxToll = 2;
        s.IdxBanda5 = 2;
    }
    const double v = AdottaValoreStd(s, w, tolleranza, *vicino);
    ValoreAColori(s, w, cifre, tolleranza, coefficiente);
    w.SetEditText(Edit::Toll, TestiToll[static_cast<std::size_t>(CercaToll(w, tolleranza))]);
    w.SetEditText(Edit::Value, FormattaValore(s, v));
}

}  // namespace

void BNextValClick(BandState& s, WindowOps& w) {
    const Letti l = LeggiValore(w);
    if (!(l.valore > 0.0)) return;  // no decade to step in
    const int t = CercaToll(w, l.tolleranza);
    const auto tab = SerieToll(t);
    const auto n = static_cast<std::int16_t>(tab.size());
    s.IdxSerie = static_cast<std::int16_t>((s.IdxSerie + 1) % n);
    double v = ValoreDelPosto(DecadeDelPasso(l.valore), tab, s.IdxSerie);
    if (s.IdxSerie == 0) v *= 10.0;  // first value of the next decade
    const bool precisione = l.tolleranza < SogliaQuattroBande;
    if (!Minore(v, LimiteSuperiore)) {
        v = precisione ? 1.0 : 0.1;
    } else if (precisione && Minore(v, 1.0)) {
        // Below the five-band code's lowest value: start the range again.
        v = 1.0;
        s.IdxSerie = 0;
    }
    v += Scarto;
    if (!ValoreAColori(s, w, v, l.tolleranza, l.coefficiente)) return;
    ScriviTesti(s, w, t, v);
}

void BPrevValClick(BandState& s, WindowOps& w) {
    const Letti l = LeggiValore(w);
    const bool precisione = l.tolleranza < SogliaQuattroBande;
    double v = l.valore;
    // Below the range the decade moves to its top, so the step lands on the highest value.
    if (precisione && Minore(v, 1.01)) v = 9'950'000'000.0;
    if (!precisione && Minore(v, 0.11)) v = 1'000'000'000.0;
    const int t = CercaToll(w, l.tolleranza);
    const auto tab = SerieToll(t);
    const auto n = static_cast<std::int16_t>(tab.size());
    --s.IdxSerie;
    // A place left from a longer series starts from the last place, as at the lower end.
    if (s.IdxSerie < 0 || s.IdxSerie >= n) s.IdxSerie = static_cast<std::int16_t>(n - 1);
    const auto passo = [&](std::int16_t decade) {
        double r = ValoreDelPosto(decade, tab, s.IdxSerie);
        if (s.IdxSerie == n - 1) r /= 10.0;  // last value of the previous decade
        return r;
    };
    v = passo(DecadeDelPasso(v));
    CifreCodice cifre = CifreDelValore(v);
    if (!Mostrabile(cifre, l.tolleranza)) {
        // Below the lowest value (a wrap from just above it) or above what the
        // code can show: the highest value of the range.
        s.IdxSerie = static_cast<std::int16_t>(n - 1);
        v = passo(9);
        cifre = CifreDelValore(v);
    }
    if (!ValoreAColori(s, w, cifre, l.tolleranza, l.coefficiente)) return;
    ScriviTesti(s, w, t, v);
}

void TollDownClick(BandState& s, WindowOps& w) {
    PassoToll(s, w, +1);
}

void TollUpClick(BandState& s, WindowOps& w) {
    PassoToll(s, w, -1);
}

void CTDownClick(BandState& s, WindowOps& w) {
    PassoCoeffT(s, w, +1);
}

void CTUpClick(BandState& s, WindowOps& w) {
    PassoCoeffT(s, w, -1);
}

}  // namespace tarvelo
