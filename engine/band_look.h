// SPDX-License-Identifier: GPL-2.0-or-later
// The look of one band of the drawn resistor: fill colour, fill style and outline.
#pragma once

#include <array>
#include <cstdint>

namespace tarvelo {

inline constexpr std::uint32_t Bianco = 0x00FFFFFF;

// Holds the two fill rules in one place, so that the window and the tests'
// fake apply them alike: a colour given to a clear fill makes it solid, and
// clearing a fill makes its colour white.
struct BandLook {
    std::uint32_t fill = Bianco;  // 0x00BBGGRR
    bool solid = true;
    bool dotted = false;

    constexpr void SetColour(std::uint32_t colour) {
        fill = colour;
        solid = true;
    }
    constexpr void SetPresent() {
        dotted = false;
        solid = true;
    }
    constexpr void SetAbsent() {
        dotted = true;
        solid = false;
        fill = Bianco;
    }
    constexpr void SetOutline(bool dottedOutline) { dotted = dottedOutline; }

    static constexpr BandLook Present(std::uint32_t colour) { return {colour, true, false}; }
    static constexpr BandLook Absent() { return {Bianco, false, true}; }

    friend constexpr bool operator==(const BandLook&, const BandLook&) = default;
};

// How the six bands look when the main window opens: band 1 in its design
// colour (a darker brown than the table's), black, gold, and bands 4 to 6 absent.
inline constexpr std::array<BandLook, 6> AspettiIniziali{
    BandLook::Present(0x00404080), BandLook::Present(0x00000000), BandLook::Present(0x0000CCFF),
    BandLook::Absent(),            BandLook::Absent(),            BandLook::Absent(),
};

}  // namespace tarvelo
