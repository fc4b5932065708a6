// SPDX-License-Identifier: GPL-2.0-or-later
// What must hold after every event, whatever came before.
#pragma once

#include <array>
#include <string>

#include "fake_window.h"

namespace tarvelo::test {

// Watches one engine through a run: every index in its range, the looks of
// the bands agreeing with the state where they are meant to, and every text
// the engine wrote in its canonical form. A refused conversion leaves the
// lookups' paint on bands 5 and 6 until they are drawn again.
class Invarianti {
public:
    // Empty when all holds, otherwise what does not. Reads and clears the
    // window's record of calls.
    std::string Verifica(const BandState& s, FakeWindow& w);
    std::string Verifica(Calcolo& m) { return Verifica(m.s(), m.w); }
    std::string Verifica(Motore& m) { return Verifica(m.s, m.w); }

private:
    std::string Annota(const Chiamata& chiamata);

    bool recolorata_ = false;
    std::array<bool, NumeroBande> stantia_{};
};

// The looks against the state, in the checks' own colours: band 1 only once
// it was coloured, bands 5 and 6 left stale by a refusal only as one of
// their own colours.
std::string VerificaAspetti(const BandState& s, const std::array<BandLook, NumeroBande>& aspetti, bool banda1Colorata,
                            std::array<bool, 2> stantie);

// Every index of the state in its range: empty, or what is not.
std::string VerificaIntervalli(const BandState& s);

// Empty, or a number in a field of at least three characters, a blank, an
// optional prefix and "W".
bool TestoValoreCanonico(std::string_view t);

}  // namespace tarvelo::test
