// SPDX-License-Identifier: GPL-2.0-or-later
// After every event, what the window shows against what the checks' own
// reading, tables and series say it must show; never with the engine's routines.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "events.h"
#include "oracle.h"

namespace tarvelo::test {

// Watches a run event by event: Prima before each event, Dopo after it.
// - A conversion (the button, Enter, an automatic exit, the "solo standard"
//   option) shows exactly the messages due, with their reasons, and leaves
//   the bands and texts of the nearest standard value, or the refused texts
//   emptied and the bands as they were.
// - A step lands on the neighbour, in the list of all standard values of the
//   range, of a shown value that is the member at the remembered place; a
//   next step from a value that does not read as a positive number changes
//   nothing; a previous step below the range goes to its top.
// - A spin shows the tolerance or coefficient after the one its box shows,
//   and the code of the nearest standard value for it, or refuses.
// - Every band's colour line names the colour and meaning of its index.
class ControlliNumerici {
public:
    // What an event is, for the checks.
    enum class Azione : std::uint8_t {
        Conversione,
        Invio,  // converts, then leaves the edit
        Successivo,
        Precedente,
        TollGiu,
        TollSu,
        CoeffGiu,
        CoeffSu,
        Altro,
    };
    // What the user sees of the window; after the event, also the messages it showed.
    struct Vista {
        BandState s;
        std::string value;  // the engine's texts, "W" for the ohm sign
        std::string toll;
        std::string coeff;
        std::vector<oracolo::Messaggio> messaggi;
    };

    // The view just before the event, and what the event was; it may be
    // given after the event has run.
    void Prima(const Vista& v, Azione a);
    [[nodiscard]] std::string Dopo(const Vista& v);
    // A Value text made from a known number: the checks take the number
    // rather than read it, while the text is still there.
    void Noto(const std::string& testo, const oracolo::Lettura& lettura);
    // Whether the event just checked drew all six bands for a value.
    [[nodiscard]] bool Ridisegnato() const { return previsione_.disegnato; }

    // The engine's own events, as the fuzzer and the engine soak apply them.
    void Prima(const Calcolo& m, const Evento& e);
    [[nodiscard]] std::string Dopo(const Calcolo& m);

private:
    oracolo::Schermo prima_;
    oracolo::Previsione previsione_;
    std::optional<std::pair<std::string, oracolo::Lettura>> noto_;
    std::string dissenso_;  // a known text the checks read otherwise
};

// The colour line each band must show, against the engine's: empty, or the first that differs.
std::string VerificaDescrizioni(const BandState& s, const std::array<std::string, 6>& righe);

// Whether a canonical value text ("4.75 KW") shows what the bands encode, to
// the digits it shows.
bool TestoDelleBande(const BandState& s, std::string_view testo);

}  // namespace tarvelo::test
