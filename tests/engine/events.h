// SPDX-License-Identifier: GPL-2.0-or-later
// What a user can do to the engine, as events that tests, soaks and the fuzzer replay.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fake_window.h"
#include "oracle_reading.h"
#include "window_ops.h"

namespace tarvelo::test {

enum class TipoEvento : std::uint8_t {
    TestoValue,
    TestoToll,
    TestoCoeffT,
    Banda,
    ColoriAValore,  // "Colori  => Valore"
    ValoreAColori,  // "Valore => Colori"
    Precedente,     // button or arrow
    Successivo,
    TollGiu,
    TollSu,
    CoeffGiu,
    CoeffSu,
    SoloStandard,   // the menu option: flips, then converts
    RicalcoloAuto,  // the menu option: flips only
    Uscita,         // the focus leaves an edit
    Invio,          // Enter in an edit: converts, then the focus leaves it
    Combinazioni,   // the combinations' search for a known target, beside the main window
};

struct Evento {
    TipoEvento tipo;
    std::string testo;  // for the three texts
    Band banda = Band::Banda1;
    MouseButton tasto = MouseButton::Left;
    Edit edit = Edit::Value;                              // which edit is left, or gets Enter
    std::optional<oracolo::Lettura> noto = std::nullopt;  // a Value text made from this, or the target
    std::uint8_t parametri = 0;                           // of the combinations' search
};

// Runs one event through the engine object's method for it, the one the main
// window connects the matching control to. Typing only changes the text.
void Applica(Calcolo& m, const Evento& e);

// Reads events from bytes, a line-oriented form that people can write too:
// "v4700\n" sets Value, "t1%\n" Toll, "c50\n" CoeffT; "1l".."6m" press a band
// with the left, right or middle button; A B P N D U d u S R X E are the other
// events in the order of TipoEvento; "n" and three bytes types a Value text
// made from a known number, "o" and a byte a tolerance in one of its forms
// (see known_texts.h), "k" and four bytes a search for combinations near a
// known number. Anything else is skipped.
std::vector<Evento> LeggiEventi(std::span<const std::uint8_t> dati);
std::vector<Evento> LeggiEventi(std::string_view testo);

// Applies every event a text in that form names, in order.
void Esegui(Calcolo& m, std::string_view eventi);

}  // namespace tarvelo::test
