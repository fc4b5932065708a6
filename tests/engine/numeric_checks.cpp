// SPDX-License-Identifier: GPL-2.0-or-later
// The numbers after a conversion or a step, worked out again with plain
// integer arithmetic and the published series, never with the engine's routines.
#include "numeric_checks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "colour_tables.h"
#include "reference_series.h"
#include "value_text.h"

namespace tarvelo::test {

namespace {

unsigned long long Dieci(int e) {
    unsigned long long r = 1;
    for (int i = 0; i < e; ++i) r *= 10;
    return r;
}

// The tolerance index of a tolerance text as the user may type it, or -1.
int IndiceDelTesto(std::string testo) {
    std::erase(testo, ' ');
    std::erase(testo, '%');
    if (testo.empty()) return 9;  // empty is 20%
    for (char& c : testo) {
        if (c == ',') c = '.';
    }
    char* fine = nullptr;
    const double t = std::strtod(testo.c_str(), &fine);
    if (fine != testo.c_str() + testo.size()) return -1;
    for (std::size_t i = 0; i < TestiToll.size(); ++i) {
        std::string tt(TestiToll[i]);
        tt.pop_back();
        if (std::strtod(tt.c_str(), nullptr) == t) return static_cast<int>(i);
    }
    return -1;
}

// The member of the series nearest a value, in hundredths of an ohm, by the
// search's rule; the value is its 15-digit decimal form, all of it.
std::optional<unsigned long long> Vicino(double valore, int idxToll) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.14e", valore);  // d.dddddddddddddde±x
    long long n = testo[0] - '0';
    for (int i = 2; i < 16; ++i) n = n * 10 + (testo[i] - '0');
    int e = std::atoi(testo + 17);
    const auto unita = static_cast<long long>(Dieci(12));  // a series entry is the first three of fifteen digits
    const auto serie = SerieDiRiferimento(idxToll);
    long long migliore = 1000 * unita;
    int j = 0;
    for (std::size_t i = 0; i < serie.size(); ++i) {
        const long long d = std::llabs(serie[i] * unita - n);
        if (d <= migliore) {
            migliore = d;
            j = static_cast<int>(i);
        }
    }
    if (1000 * unita - n < migliore) {
        ++e;
        j = 0;
    }
    const auto voce = static_cast<unsigned long long>(serie[static_cast<std::size_t>(j)]);
    if (e >= 0) return voce * Dieci(e);
    // Below 1 ohm: whole hundredths only, as the codes show (0.10 ohm and up).
    if (voce % Dieci(-e) != 0) return std::nullopt;
    return voce / Dieci(-e);
}

// Whether a value's first three digits are the entry of the series at that place.
bool Membro(unsigned long long centi, int idxToll, int posto) {
    if (idxToll < 0) return false;
    while (centi >= 1000) centi /= 10;
    while (centi < 100) centi *= 10;
    const auto serie = SerieDiRiferimento(idxToll);
    return posto >= 0 && posto < static_cast<int>(serie.size()) &&
           static_cast<unsigned long long>(serie[static_cast<std::size_t>(posto)]) == centi;
}

}  // namespace

unsigned long long CentiDalleBande(const BandState& s) {
    const auto v = [](std::int16_t i) { return ValoriBanda[static_cast<std::size_t>(i)]; };
    const auto u = [&v](std::int16_t i) { return static_cast<unsigned long long>(v(i)); };
    const bool tre = s.IdxBanda4 != Banda4Assente;
    const unsigned long long cifre =
        tre ? 100 * u(s.IdxBanda1) + 10 * u(s.IdxBanda2) + u(s.IdxBanda3) : 10 * u(s.IdxBanda1) + u(s.IdxBanda2);
    return cifre * Dieci(v(tre ? s.IdxBanda4 : s.IdxBanda3) + 2);  // silver is -2
}

bool TestoDelleBande(const BandState& s, std::string_view t) {
    if (t.empty() || !t.ends_with('W')) return false;
    t.remove_suffix(1);  // the ohm sign
    int prefisso = 0;
    if (t.ends_with('K') || t.ends_with('M') || t.ends_with('G')) {
        prefisso = t.back() == 'K' ? 1 : t.back() == 'M' ? 2 : 3;
        t.remove_suffix(1);
    }
    unsigned long long n = 0;
    int decimali = -1;
    for (const char c : t) {
        if (c == '.') {
            decimali = 0;
        } else if (c >= '0' && c <= '9') {
            n = n * 10 + static_cast<unsigned>(c - '0');
            if (decimali >= 0) ++decimali;
        } else if (c != ' ') {
            return false;
        }
    }
    const int k = 3 * prefisso - std::max(decimali, 0) + 2;  // the text's unit, in hundredths of an ohm
    const unsigned long long bande = CentiDalleBande(s);
    return k >= 0 ? bande == n * Dieci(k) : bande * Dieci(-k) == n;
}

namespace {

ControlliNumerici::Vista VistaDi(const Calcolo& m) {
    return {m.s(), m.Valore(), m.Toll(), m.CoeffT(), m.w.messages.size()};
}

}  // namespace

void ControlliNumerici::Prima(const Calcolo& m, const Evento& e) {
    Azione a = Azione::Altro;
    if (e.tipo == TipoEvento::ValoreAColori || e.tipo == TipoEvento::Invio || e.tipo == TipoEvento::SoloStandard ||
        (e.tipo == TipoEvento::Uscita && m.s().RicalcoloAuto)) {
        a = Azione::Conversione;
    } else if (e.tipo == TipoEvento::Successivo) {
        a = Azione::Successivo;
    } else if (e.tipo == TipoEvento::Precedente) {
        a = Azione::Precedente;
    }
    Prima(VistaDi(m), a);
}

std::string ControlliNumerici::Dopo(const Calcolo& m) { return Dopo(VistaDi(m)); }

void ControlliNumerici::Prima(const Vista& v, Azione a) {
    const BandState& s = v.s;
    converte_ = a == Azione::Conversione;
    messaggi_ = v.messaggi;
    value_ = v.value;
    toll_ = v.toll;
    coeff_ = v.coeff;
    passoPrima_ = questo_;
    questo_.reset();
    if (a == Azione::Successivo || a == Azione::Precedente) {
        // Only from a value the text and the bands agree on: a step reads the text.
        if (TestoDelleBande(s, v.value)) questo_ = Passo{a, CentiDalleBande(s), s.IdxSerie, IndiceDelTesto(v.toll)};
    }
}

std::string ControlliNumerici::Dopo(const Vista& v) {
    const BandState& s = v.s;
    const bool zitto = v.messaggi == messaggi_;
    if (converte_ && zitto && !v.value.empty()) {
        // What the user had typed, read as the program reads it.
        FakeWindow prima;
        prima.Text(Edit::Value) = value_;
        prima.Text(Edit::Toll) = toll_;
        prima.Text(Edit::CoeffT) = coeff_;
        const Letti l = LeggiValore(prima);
        const int t = IndiceDelTesto(toll_);
        if (l.stato == 0 && t >= 0) {
            const auto atteso = Vicino(l.valore, t);
            if (atteso && *atteso != CentiDalleBande(s)) {
                return "\"" + value_ + "\" at \"" + toll_ + "\": the bands encode " + std::to_string(CentiDalleBande(s)) +
                       " hundredths of an ohm, the nearest standard value is " + std::to_string(*atteso) + " (" +
                       Indici(s) + ")";
            }
        }
        if (v.toll != TestiToll[static_cast<std::size_t>(s.IdxBanda5)]) {
            return "the tolerance text \"" + v.toll + "\" is not band 5's: " + Indici(s);
        }
        const bool seiBande = s.IdxBanda6 >= 0 && s.IdxBanda6 < Banda6Assente;
        const std::string coeff = seiBande ? std::string(TestiCoeffT[static_cast<std::size_t>(s.IdxBanda6)]) : std::string();
        // The one text left apart from its band on purpose: a coefficient
        // text that reads as none given ("-1", "ppm") stays as typed.
        const bool lasciatoComeScritto = !seiBande && l.coefficiente == -1;
        if (v.coeff != coeff && !lasciatoComeScritto) {
            return "the coefficient text \"" + v.coeff + "\" is not band 6's: " + Indici(s);
        }
    }
    // Next then previous, or the reverse, with nothing between: back where it was.
    if (questo_ && passoPrima_ && zitto && questo_->tipo != passoPrima_->tipo && questo_->idxToll == passoPrima_->idxToll &&
        IndiceDelTesto(v.toll) == passoPrima_->idxToll) {
        // Away from the ends of the stepping range (1 ohm, or 0.1 at 5% and
        // more, up to 1 gigaohm, where a step starts the range again), and
        // from a value that was no member of its series (a step from there
        // goes to the nearest one).
        constexpr unsigned long long Minimo = 200;                 // 2 ohms
        constexpr unsigned long long Massimo = 10'000'000'000ULL;  // 100 megaohms
        const Passo& a = *passoPrima_;
        const bool lontano = a.centi > Minimo && a.centi < Massimo && Membro(a.centi, a.idxToll, a.idxSerie);
        if (lontano && (CentiDalleBande(s) != a.centi || s.IdxSerie != a.idxSerie)) {
            return "a step and its reverse do not come back: " + std::to_string(a.centi) + " at place " +
                   std::to_string(a.idxSerie) + ", now " + std::to_string(CentiDalleBande(s)) + " at place " +
                   std::to_string(s.IdxSerie);
        }
    }
    return {};
}

}  // namespace tarvelo::test
