// SPDX-License-Identifier: GPL-2.0-or-later
// The engine as one object: the band state and one method per user event.
#pragma once

#include <string>
#include <string_view>

#include "band_state.h"
#include "window_ops.h"

namespace tarvelo {

// What the main window owns for the whole run. Every rule that decides what
// an event does lives here, so the window, the tests, the fuzzer and the
// soaks all drive the very same code; the routines behind each method
// (ColoriAValore, ConvertiValore, ...) keep their names in their own files.
class Calcolatrice {
public:
    explicit Calcolatrice(WindowOps& finestra) : w_(finestra) {}
    Calcolatrice(WindowOps& finestra, const BandState& iniziale) : w_(finestra), s_(iniziale) {}

    // A press on a band: left forwards, right backwards, middle redraws.
    void BandaMouseDown(Band banda, MouseButton tasto);

    // The four push buttons.
    void BCol2ValClick();  // "Colori  => Valore"
    void BVal2ColClick();  // "Valore => Colori"
    void BPrevValClick();
    void BNextValClick();

    // The six spin arrows: Value's, Toll's, CoeffT's.
    void ValueDownClick() { BPrevValClick(); }
    void ValueUpClick() { BNextValClick(); }
    void TollDownClick();
    void TollUpClick();
    void CTDownClick();
    void CTUpClick();

    // The focus left an edit for another control: converts only with
    // automatic recalculation on.
    void EditExit(Edit edit);
    // Enter in an edit converts; the window then moves the focus on.
    void EditKeyPress(Edit edit);

    // The two options: each flips; "Mostra solo valori standard" also converts.
    void SoloStdClick();
    void AutRicClick();

    // What a reference window asks of the drawn resistor: a value and a
    // tolerance written into Value and Toll and converted as "Valore =>
    // Colori" converts them, refusals and all; and the text Value shows.
    void MostraValore(std::string_view valore, std::string_view tolleranza);
    [[nodiscard]] std::string ValoreMostrato() const;

    [[nodiscard]] const BandState& Stato() const { return s_; }

private:
    WindowOps& w_;
    BandState s_;
};

}  // namespace tarvelo
