// SPDX-License-Identifier: GPL-2.0-or-later
// The text forms of value, tolerance and temperature coefficient.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "band_state.h"
#include "window_ops.h"

namespace tarvelo {

// A decimal number: blanks, a sign, digits with an optional point (at least one
// digit or the point), an optional exponent, and nothing after. Nothing for any
// other text, or for a number beyond the range of a double; one too small for
// it reads as 0.
std::optional<double> LeggiNumero(std::string_view testo);

// A whole number that fits 16 bits: blanks, a sign, digits, nothing after.
std::optional<std::int16_t> LeggiIntero(std::string_view testo);

// Drops the ohm sign "W" and what follows it, every blank, every "%", and
// "ppm" with what follows it. Case-sensitive.
std::string TogliSimboli(std::string testo);

// One comma stands for the decimal point in a text without a point; a text
// with both, with two commas, or with a comma and no digit, reads as nothing.
std::optional<std::string> VirgolaDecimale(std::string testo);

// A Value text as LeggiValore reads it, its letters already in capitals:
// nothing for a text that is not read or a number that is not finite.
std::optional<double> LeggiTestoValore(std::string testo);

struct Letti {
    std::int16_t stato;         // 0 when the value text was read as a number
    double valore;              // ohms
    double tolleranza;          // percent; 20 for an empty text
    std::int16_t coefficiente;  // ppm; -1 for an empty text
};

// Reads Value, Toll and CoeffT, in this order. Changes nothing. A value is a
// number with an optional prefix K, M or G ("4.7K"; the prefix and what
// follows it go), or in the letter code, where K, M, G or R stands for the
// point ("4K7", "R47"), or with R for ohms ("470R"); Value and Toll take a
// decimal comma. An unreadable tolerance reads as 0, a coefficient as 0.
Letti LeggiValore(const WindowOps& w);

// The canonical text of a resistance: " 47 KW", "4.75 MW", "0.47 W". Two
// significant digits without band 4, three with it.
std::string FormattaValore(const BandState& s, double valore);

// The numbers that the tolerance and coefficient texts stand for, read from
// the texts themselves.
const std::array<double, 10>& NumeriToll();
const std::array<std::int16_t, 8>& NumeriCoeffT();

// The index of a tolerance among the ten texts, or -1; paints nothing.
int IndiceToll(double tolleranza);

// As IndiceToll, and paints Banda5 for a match: a dotted outline for 20% and
// 50%, none otherwise, and a solid fill in the tolerance colour.
int CercaToll(WindowOps& w, double tolleranza);

// The index of a coefficient among the eight texts, or -1; paints nothing.
int IndiceCoeffT(std::int16_t coefficiente);

// The index of a coefficient among the eight texts, -1 for none given (-1),
// -2 for one that is none of the eight; colours Banda6 for a match.
std::int16_t CercaCoeffT(WindowOps& w, std::int16_t coefficiente);

}  // namespace tarvelo
