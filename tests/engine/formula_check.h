// SPDX-License-Identifier: GPL-2.0-or-later
// An independent reading of a combination's line: its formula worked out, its shown value and error.
#pragma once

#include <optional>
#include <string_view>

namespace tarvelo::test {

struct RigaLetta {
    long double formula = 0;  // the formula's value, worked out from its text
    int parti = 0;
    double valore = 0;  // the value the line shows
    bool esatto = false;
    double errore = 0;  // percent, as shown
};

// Reads "3.9 KW + 820 W = 4.72 KW (+0.426%)" with its own grammar: numbers
// with a prefix and "W", " + ", " ∥ ", parentheses. Nothing for a line that
// does not follow it.
std::optional<RigaLetta> LeggiRiga(std::string_view riga);

// The value of a text such as "4.7 KW", read with its own grammar.
std::optional<double> LeggiOhm(std::string_view testo);

}  // namespace tarvelo::test
