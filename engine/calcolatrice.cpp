// SPDX-License-Identifier: GPL-2.0-or-later
// The engine as one object: the band state and one method per user event.
#include "calcolatrice.h"

#include "band_editing.h"
#include "colours_to_value.h"
#include "stepping.h"
#include "value_to_colours.h"

namespace tarvelo {

void Calcolatrice::BandaMouseDown(Band banda, MouseButton tasto) {
    tarvelo::BandaMouseDown(s_, w_, banda, tasto);
}

void Calcolatrice::BCol2ValClick() {
    ColoriAValore(s_, w_);
}
void Calcolatrice::BVal2ColClick() {
    ConvertiValore(s_, w_);
}
void Calcolatrice::BPrevValClick() {
    tarvelo::BPrevValClick(s_, w_);
}
void Calcolatrice::BNextValClick() {
    tarvelo::BNextValClick(s_, w_);
}
void Calcolatrice::TollDownClick() {
    tarvelo::TollDownClick(s_, w_);
}
void Calcolatrice::TollUpClick() {
    tarvelo::TollUpClick(s_, w_);
}
void Calcolatrice::CTDownClick() {
    tarvelo::CTDownClick(s_, w_);
}
void Calcolatrice::CTUpClick() {
    tarvelo::CTUpClick(s_, w_);
}

// The three edits share one rule; which one was left does not matter.
void Calcolatrice::EditExit(Edit) {
    if (s_.RicalcoloAuto) ConvertiValore(s_, w_);
}

void Calcolatrice::EditKeyPress(Edit) {
    ConvertiValore(s_, w_);
}

void Calcolatrice::SoloStdClick() {
    s_.SoloStandard = !s_.SoloStandard;
    ConvertiValore(s_, w_);
}

void Calcolatrice::AutRicClick() {
    s_.RicalcoloAuto = !s_.RicalcoloAuto;
}

void Calcolatrice::MostraValore(std::string_view valore, std::string_view tolleranza) {
    w_.SetEditText(Edit::Value, valore);
    w_.SetEditText(Edit::Toll, tolleranza);
    ConvertiValore(s_, w_);
}

std::string Calcolatrice::ValoreMostrato() const {
    return w_.GetEditText(Edit::Value);
}

}  // namespace tarvelo
