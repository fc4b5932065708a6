// SPDX-License-Identifier: GPL-2.0-or-later
// Value and tolerance texts made from a number chosen first, in the forms a
// user may write it, and texts made to be refused.
#pragma once

#include <cstdint>
#include <string>

#include "oracle_reading.h"

namespace tarvelo::test {

struct TestoNoto {
    std::string testo;
    oracolo::Lettura lettura;  // what it stands for
};

// A number from the values that matter (halfway points of every series,
// decade ends, ends of the range, standard values) in a decade, then
// written in one form: plain, exponent, comma, prefix, letter code, "470R",
// blanks, ohm sign, sign, leading zeros, or a form that must be refused.
TestoNoto ValoreNoto(std::uint16_t numero, std::uint8_t decadeEForma);

// One of the ten tolerances in one of its forms ("0,5", "5.0", " 5 %",
// "5E0"), or a tolerance that is none of them.
std::string TollNota(std::uint8_t scelta);

// The number written out in fixed point: "1025", "0.047".
std::string Fisso(const oracolo::Numero& n);

}  // namespace tarvelo::test
