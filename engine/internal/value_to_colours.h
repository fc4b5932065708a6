// SPDX-License-Identifier: GPL-2.0-or-later
// From a typed value, tolerance and coefficient to the colour code.
#pragma once

#include <array>
#include <cstdint>

#include "band_state.h"
#include "window_ops.h"

namespace tarvelo {

inline constexpr double SogliaQuattroBande = 5.0;  // percent: below it, the five-band code

// The value times 100 with two decimals, rounded: its first characters are
// the digits of the code, and the length of its integer part gives the decade,
// so that digits and multiplier always come from the same rounding.
struct CifreCodice {
    std::array<std::int16_t, 3> cifra{};
    int decade = 0;  // decade of the rounded value
    bool valide = false;
};

CifreCodice CifreDelValore(double valore);

// Whether the band code of a tolerance can show the value of these digits.
bool Mostrabile(const CifreCodice& c, double tolleranza);

// Whether the band code of a tolerance can show a value: at least 0.1 ohm in the
// four-band code and 1 ohm in the five-band code, and below 100 gigaohm in both.
bool CodiceMostrabile(double valore, double tolleranza);

// The colour index 0..11 of the multiplier band.
std::int16_t IndiceMoltiplicatore(double valore, double tolleranza);

// Draws all six bands for a standard value and sets IdxBanda1..IdxBanda6.
// A tolerance that is none of the ten leaves Banda5 and IdxBanda5 as they
// were. A value that the code cannot show draws nothing and gives false.
bool ValoreAColori(BandState& s, WindowOps& w, double valore, double tolleranza, std::int16_t coefficiente);
// The same for digits already worked out, so that a check and the drawing
// that follows it take the value apart once.
bool ValoreAColori(BandState& s, WindowOps& w, const CifreCodice& c, double tolleranza, std::int16_t coefficiente);

// "Valore => Colori": reads and checks the three texts, draws the code of the
// nearest standard value and writes the texts back in their canonical form.
void ConvertiValore(BandState& s, WindowOps& w);

// Writes the coefficient text that a drawn code stands for; a negative
// IdxBanda6 (no coefficient, or one outside the table) leaves the text alone.
void RiordinaCoeffT(const BandState& s, WindowOps& w);

}  // namespace tarvelo
