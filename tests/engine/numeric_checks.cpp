// SPDX-License-Identifier: GPL-2.0-or-later
// After every event, what the window shows against what the checks' own
// reading, tables and series say it must show; never with the engine's routines.
#include "numeric_checks.h"

#include <utility>

#include "band_description.h"
#include "oracle_tables.h"

namespace tarvelo::test {

namespace {

using Azione = ControlliNumerici::Azione;

// The messages stay out of the screen; Dopo hands them to Verifica separately.
oracolo::Schermo SchermoDi(const ControlliNumerici::Vista& v) {
    return {v.s, {v.value, v.toll, v.coeff}};
}

// Gives 1 for an exponent of 0 or below, so a caller with a negative one must flip its sign and
// scale the other side.
unsigned long long Dieci(int e) {
    unsigned long long r = 1;
    for (int i = 0; i < e; ++i) r *= 10;
    return r;
}

// What the digit and multiplier bands encode, in hundredths of an ohm.
unsigned long long CentiDalleBande(const BandState& s) {
    const auto& c = oracolo::Cifre;
    const auto cifra = [&](int i) { return static_cast<unsigned long long>(c[static_cast<std::size_t>(i)].cifra); };
    // Index 12 on the fourth band marks the four-band layout, where the third band is the
    // multiplier. Yellow, violet, red gives 47 * 10^(2+2) = 470000 hundredths, which is 4700 ohms.
    // The indexes go into the table unchecked, so the bands must hold a drawn code.
    const bool tre = s.IdxBanda4 != 12;
    const unsigned long long cifre = tre ? 100 * cifra(s.IdxBanda1) + 10 * cifra(s.IdxBanda2) + cifra(s.IdxBanda3)
                                         : 10 * cifra(s.IdxBanda1) + cifra(s.IdxBanda2);
    return cifre * Dieci(c[static_cast<std::size_t>(tre ? s.IdxBanda4 : s.IdxBanda3)].potenza + 2);
}

ControlliNumerici::Vista VistaDi(const Calcolo& m) {
    ControlliNumerici::Vista v{m.s(), m.Valore(), m.Toll(), m.CoeffT(), {}};
    for (std::size_t i = 0; i < m.w.messages.size(); ++i) {
        // Reasons pair with messages by position; a message without one gets an empty reason.
        v.messaggi.emplace_back(m.w.messages[i], i < m.w.details.size() ? m.w.details[i] : std::string());
    }
    return v;
}

}  // namespace

bool TestoDelleBande(const BandState& s, std::string_view t) {
    if (t.empty() || !t.ends_with('W')) return false;
    t.remove_suffix(1);  // the ohm sign
    int prefisso = 0;
    if (t.ends_with('K') || t.ends_with('M') || t.ends_with('G')) {
        prefisso = t.back() == 'K' ? 1 : t.back() == 'M' ? 2 : 3;
        t.remove_suffix(1);
    }
    unsigned long long n = 0;
    // -1 means no point seen yet. A second point falls through to the last branch and fails the
    // text, while blanks are skipped.
    int decimali = -1;
    for (const char c : t) {
        if (c == '.' && decimali < 0) {
            decimali = 0;
        } else if (c >= '0' && c <= '9') {
            n = n * 10 + static_cast<unsigned>(c - '0');
            if (decimali >= 0) ++decimali;
        } else if (c != ' ') {
            return false;
        }
    }
    // For "4.75 KW", n is 475, with two decimals and prefix 1, so k = 3 - 2 + 2 = 3 and the text
    // stands for 475000 hundredths.
    const int k = 3 * prefisso - std::max(decimali, 0) + 2;  // the text's unit, in hundredths of an ohm
    const unsigned long long bande = CentiDalleBande(s);
    // Scaling whichever side needs it keeps the comparison in whole numbers, with no rounding.
    // "0.100 W" has k = -1, and 10 hundredths times 10 equals its 100.
    return k >= 0 ? bande == n * Dieci(k) : bande * Dieci(-k) == n;
}

std::string VerificaDescrizioni(const BandState& s, const std::array<std::string, 6>& righe) {
    const auto attese = oracolo::Descrizioni(s);
    for (std::size_t i = 0; i < righe.size(); ++i) {
        if (righe[i] != attese[i]) {
            return "Banda" + std::to_string(i + 1) + " says \"" + righe[i] + "\", its index says \"" + attese[i] + "\"";
        }
    }
    return {};
}

void ControlliNumerici::Noto(const std::string& testo, const oracolo::Lettura& lettura) {
    // Replaces any earlier known text, so one is remembered at a time.
    noto_.emplace(testo, lettura);
}

void ControlliNumerici::Prima(const Calcolo& m, const Evento& e) {
    Azione a = Azione::Altro;
    switch (e.tipo) {
        case TipoEvento::ValoreAColori:
        case TipoEvento::SoloStandard: a = Azione::Conversione; break;
        // Leaving an edit converts when automatic recalculation is on; otherwise nothing is
        // foreseen for it.
        case TipoEvento::Uscita: a = m.s().RicalcoloAuto ? Azione::Conversione : Azione::Altro; break;
        case TipoEvento::Invio: a = Azione::Invio; break;
        case TipoEvento::Successivo: a = Azione::Successivo; break;
        case TipoEvento::Precedente: a = Azione::Precedente; break;
        case TipoEvento::TollGiu: a = Azione::TollGiu; break;
        case TipoEvento::TollSu: a = Azione::TollSu; break;
        case TipoEvento::CoeffGiu: a = Azione::CoeffGiu; break;
        case TipoEvento::CoeffSu: a = Azione::CoeffSu; break;
        default: break;
    }
    // Typing is itself an Altro event. The number stored here serves a later event that finds this
    // text in the box.
    if (e.tipo == TipoEvento::TestoValue && e.noto) Noto(e.testo, *e.noto);
    Prima(VistaDi(m), a);
}

std::string ControlliNumerici::Dopo(const Calcolo& m) {
    std::string errore = Dopo(VistaDi(m));
    // The colour lines are checked even after an event with no prediction, but a numeric error is
    // reported first.
    if (errore.empty()) {
        std::array<std::string, 6> righe;
        for (int b = 0; b < NumeroBande; ++b)
            righe[static_cast<std::size_t>(b)] = DescriviBanda(m.s(), static_cast<Band>(b));
        errore = VerificaDescrizioni(m.s(), righe);
    }
    return errore;
}

void ControlliNumerici::Prima(const Vista& v, Azione a) {
    prima_ = SchermoDi(v);
    std::optional<oracolo::Lettura> noto;
    // The stored number counts while the box holds exactly the text it was made for. Once a
    // conversion rewrites "4K7" as "4.7 KW", the text is read again.
    if (noto_ && noto_->first == v.value) noto = noto_->second;
    // Enter converts and then leaves the edit, and with automatic recalculation on, leaving
    // converts a second time.
    const bool dueVolte = a == Azione::Invio && v.s.RicalcoloAuto;
    switch (a) {
        case Azione::Conversione: previsione_ = oracolo::Converti(prima_, noto); break;
        case Azione::Invio:
            previsione_ = dueVolte ? oracolo::ConvertiDueVolte(prima_, noto) : oracolo::Converti(prima_, noto);
            break;
        case Azione::Successivo: previsione_ = oracolo::Successivo(prima_); break;
        case Azione::Precedente: previsione_ = oracolo::Precedente(prima_); break;
        case Azione::TollGiu: previsione_ = oracolo::PassoToll(prima_, true); break;
        case Azione::TollSu: previsione_ = oracolo::PassoToll(prima_, false); break;
        case Azione::CoeffGiu: previsione_ = oracolo::PassoCoeffT(prima_, true); break;
        case Azione::CoeffSu: previsione_ = oracolo::PassoCoeffT(prima_, false); break;
        case Azione::Altro: previsione_ = {}; break;
    }
    // The generator and the checks' own reading must agree on a known text.
    if (noto && previsione_.nota && noto->Noto()) {
        const auto letta = oracolo::LeggiResistenza(v.value);
        // Numbers are compared when the text was readable. On a disagreement the prediction is
        // dropped, so Dopo reports the disagreement itself and not a mismatch that follows from
        // it.
        if (letta.esito != noto->esito || (letta.Letto() && !(letta.numero == noto->numero))) {
            previsione_ = {};
            dissenso_ = "the checks read \"" + v.value + "\" otherwise than it was made";
        }
    }
}

std::string ControlliNumerici::Dopo(const Vista& v) {
    // Taking the text out clears it, so a disagreement is reported once and does not fail the next
    // event.
    if (!dissenso_.empty()) return std::exchange(dissenso_, {});
    return oracolo::Verifica(previsione_, prima_, SchermoDi(v), v.messaggi);
}

}  // namespace tarvelo::test
