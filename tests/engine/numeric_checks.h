// SPDX-License-Identifier: GPL-2.0-or-later
// The numbers after a conversion or a step, worked out again with plain
// integer arithmetic and the published series, never with the engine's routines.
#pragma once

#include <optional>
#include <string>

#include "events.h"

namespace tarvelo::test {

// Watches a run event by event: Prima before each event, Dopo after it.
// - After "Valore => Colori" (the button, Enter, an automatic exit, the
//   "solo standard" option) that shows no message, the bands encode the
//   member of the tolerance's series nearest the typed value, by the rule of
//   the search (three truncated digits, halfway up, the next decade's first
//   value only when strictly nearer), and the tolerance and coefficient texts
//   are those of bands 5 and 6.
// - A step next then previous (or previous then next) comes back to the same
//   value and place, away from the ends of the range.
class ControlliNumerici {
public:
    // What an event is, for the checks.
    enum class Azione : std::uint8_t { Conversione, Successivo, Precedente, Altro };
    // What the user sees of the window, and how many messages came so far.
    struct Vista {
        BandState s;
        std::string value;  // the engine's texts, "W" for the ohm sign
        std::string toll;
        std::string coeff;
        std::size_t messaggi;
    };

    // The view just before the event, and what the event was; it may be
    // given after the event has run.
    void Prima(const Vista& v, Azione a);
    [[nodiscard]] std::string Dopo(const Vista& v);

    // The engine's own events, as the fuzzer and the engine soak apply them.
    void Prima(const Calcolo& m, const Evento& e);
    [[nodiscard]] std::string Dopo(const Calcolo& m);

private:
    struct Passo {
        Azione tipo;
        unsigned long long centi;
        int idxSerie;
        int idxToll;
    };

    bool converte_ = false;
    std::size_t messaggi_ = 0;
    std::string value_;
    std::string toll_;
    std::string coeff_;
    std::optional<Passo> passoPrima_;  // the step before this event, if it was one
    std::optional<Passo> questo_;      // this event, if it is a step
};

// What the digit and multiplier bands encode, in hundredths of an ohm.
unsigned long long CentiDalleBande(const BandState& s);
// Whether a canonical value text ("4.75 KW") shows what the bands encode, to
// the digits it shows.
bool TestoDelleBande(const BandState& s, std::string_view testo);

}  // namespace tarvelo::test
