// SPDX-License-Identifier: GPL-2.0-or-later
// The fixed tables of the colour code: colours, digits, tolerances, coefficients.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tarvelo {

inline constexpr std::uint32_t ColoreCorpo = 0x00C7E4DF;    // resistor body
inline constexpr std::uint32_t ColoreReofori = 0x00D4D4D4;  // leads

// Bands 1 to 4 use entries 0..11, the tolerance band entries 10..19: the first
// two tolerance colours are the silver and gold of the colour index.
inline constexpr std::array<std::uint32_t, 20> TabellaColori{
    0x00000000, 0x00000080, 0x000000FF, 0x000099FF, 0x0000FFFF, 0x00008000,
    0x00FF0000, 0x00800080, 0x00808080, 0x00FFFFFF, 0x00D4D4D4, 0x0000CCFF,
    0x000000FF, 0x00000080, 0x00008000, 0x00FF0000, 0x00800080, 0x00808080,
    ColoreCorpo, ColoreCorpo,
};

inline constexpr std::span<const std::uint32_t, 12> ColoriBanda{TabellaColori.data(), 12};
inline constexpr std::span<const std::uint32_t, 10> ColoriToll{TabellaColori.data() + 10, 10};

// The digit of a colour, or the power of ten when the band is the multiplier.
inline constexpr std::array<std::int16_t, 12> ValoriBanda{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, -2, -1};

inline constexpr std::array<std::string_view, 10> TestiToll{
    "10%", "5%", "2%", "1%", "0.5%", "0.25%", "0.1%", "0.05%", "50%", "20%",
};

// Not in the order of the values: "15ppm" comes before "25ppm".
inline constexpr std::array<std::string_view, 8> TestiCoeffT{
    "200ppm", "100ppm", "50ppm", "15ppm", "25ppm", "10ppm", "5ppm", "1ppm",
};

inline constexpr std::array<std::uint32_t, 8> ColoriCoeffT{
    0x00000000, 0x00000080, 0x000000FF, 0x000099FF, 0x0000FFFF, 0x00FF0000, 0x00800080, 0x00FFFFFF,
};

inline constexpr std::int16_t Banda4Assente = 12;
inline constexpr std::int16_t Banda6Assente = 8;
inline constexpr std::int16_t CoeffTNessuno = 8;

}  // namespace tarvelo
