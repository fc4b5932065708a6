// SPDX-License-Identifier: GPL-2.0-or-later
// After every event on the real window: each band's fill, colour line and
// description, and each edit's length against its typing limit.
#include "gui_checks.h"

#include "edit.h"
#include "fake_window.h"
#include "gui_support.h"
#include "invariants.h"
#include "oracle_tables.h"
#include "resval.h"
#include "shape.h"

namespace tarvelo::test {

namespace {

// Whether a text is another with characters taken out only.
bool SoloTolti(const QString& dopo, const QString& prima) {
    // j counts the characters of dopo found so far, in order. "0.25" out of "0.25%" reaches 4 and
    // passes; "0.35" stops at 2, since no 3 follows. An unchanged text and an empty one pass too.
    qsizetype j = 0;
    for (qsizetype i = 0; i < prima.size() && j < dopo.size(); ++i) {
        if (prima[i] == dopo[j]) ++j;
    }
    return j == dopo.size();
}

// A text the program writes, which its typing limit does not bind.
bool DelProgramma(Edit e, const std::string& t) {
    switch (e) {
        case Edit::Value: return TestoValoreCanonico(t);
        case Edit::Toll:
            return std::any_of(oracolo::Tolleranze.begin(), oracolo::Tolleranze.end(),
                               [&](const auto& x) { return x.testo == t; });
        case Edit::CoeffT:
            return std::any_of(oracolo::Coefficienti.begin(), oracolo::Coefficienti.end(),
                               [&](const auto& x) { return x.testo == t; });
    }
    // Reached only by a value that is none of the three edits.
    return false;
}

}  // namespace

// Call it before each event: Dopo compares with these texts to tell a deletion from an addition.
void ControlliFinestra::Prima(const TMainForm& f) {
    for (int e = 0; e < NumeroEdit; ++e) testi_[static_cast<std::size_t>(e)] = Campo(f, static_cast<Edit>(e))->text();
}

// Returns the first mismatch as a message, or an empty string when all holds. It also carries
// stantie_ and banda1Colorata_ from one event to the next, so it has to see the events in order.
std::string ControlliFinestra::Dopo(const TMainForm& f, const std::vector<oracolo::Messaggio>& messaggi,
                                    bool ridisegnato) {
    const BandState& s = f.Stato();
    const auto aspetti = Aspetti(f);
    const bool rifiuto = std::any_of(messaggi.begin(), messaggi.end(), [](const auto& m) {
        return m.first == "Valore non valido!" || m.first == "Tolleranza non valida!";
    });
    // A redraw wins over a refusal in the same event. With neither, the flags stay as an earlier
    // event left them.
    if (ridisegnato) {
        stantie_ = {false, false};
    } else if (rifiuto) {
        stantie_ = {true, true};
    }
    // Once the first band has looked different from its initial state this stays true, even if
    // that look returns.
    banda1Colorata_ = banda1Colorata_ || aspetti[0] != AspettiIniziali[0];
    if (std::string e = VerificaAspetti(s, aspetti, banda1Colorata_, stantie_); !e.empty()) return e;

    const auto righe = oracolo::Descrizioni(s);
    for (int b = 0; b < NumeroBande; ++b) {
        const TShape* banda = Banda(f, static_cast<Band>(b));
        const QString riga = QString::fromStdString(righe[static_cast<std::size_t>(b)]);
        const QStringList suggerimento = banda->toolTip().split(QLatin1Char('\n'));
        // The size is tested first, so the second line is not read from a tooltip that has only
        // one.
        if (suggerimento.size() != 2 || suggerimento[1] != riga || banda->accessibleDescription() != riga) {
            // Bands count from 0 in the code and from 1 in their names.
            return "Banda" + std::to_string(b + 1) + " tells \"" + banda->toolTip().toStdString() + "\" / \"" +
                   banda->accessibleDescription().toStdString() + "\", its index says \"" + riga.toStdString() + "\"";
        }
    }

    for (int e = 0; e < NumeroEdit; ++e) {
        const auto i = static_cast<std::size_t>(e);
        const TEdit* campo = Campo(f, static_cast<Edit>(e));
        const QString t = campo->text();
        // A text over the limit is accepted if it only lost characters or stayed the same since
        // Prima, or if it is one the program writes, as "0.25%" in Toll.
        if (t.size() <= oracolo::LimitiBattitura[i] || SoloTolti(t, testi_[i]) ||
            DelProgramma(static_cast<Edit>(e), campo->TestoMotore())) {
            continue;
        }
        return "edit " + std::to_string(e) + " holds \"" + t.toStdString() + "\", over its limit of " +
               std::to_string(oracolo::LimitiBattitura[i]) + " (before: \"" + testi_[i].toStdString() + "\")";
    }
    return {};
}

}  // namespace tarvelo::test
