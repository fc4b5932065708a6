// SPDX-License-Identifier: GPL-2.0-or-later
// The colour code written out once more for the checks, from the code itself.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarvelo::test::oracolo {

// One colour of the code, as the resistor is painted and read.
struct Colore {
    std::string_view nome;  // Italian, lower case
    std::uint32_t rgb;      // 0x00BBGGRR
};

inline constexpr Colore Nero{"nero", 0x00000000};
inline constexpr Colore Marrone{"marrone", 0x00000080};
inline constexpr Colore Rosso{"rosso", 0x000000FF};
inline constexpr Colore Arancione{"arancione", 0x000099FF};
inline constexpr Colore Giallo{"giallo", 0x0000FFFF};
inline constexpr Colore Verde{"verde", 0x00008000};
inline constexpr Colore Blu{"blu", 0x00FF0000};
inline constexpr Colore Viola{"viola", 0x00800080};
inline constexpr Colore Grigio{"grigio", 0x00808080};
inline constexpr Colore Bianco{"bianco", 0x00FFFFFF};
inline constexpr Colore Argento{"argento", 0x00D4D4D4};
inline constexpr Colore Oro{"oro", 0x0000CCFF};

// The resistor's body: the two tolerances without a band show it.
inline constexpr std::uint32_t Corpo = 0x00C7E4DF;

// A band of the first four, by its index: the colour, its digit (none for
// silver and gold) and its power of ten as the multiplier.
struct Cifra {
    Colore colore;
    int cifra;  // -1: never a digit
    int potenza;
};

inline constexpr std::array<Cifra, 12> Cifre{{
    {Nero, 0, 0},
    {Marrone, 1, 1},
    {Rosso, 2, 2},
    {Arancione, 3, 3},
    {Giallo, 4, 4},
    {Verde, 5, 5},
    {Blu, 6, 6},
    {Viola, 7, 7},
    {Grigio, 8, 8},
    {Bianco, 9, 9},
    {Argento, -1, -2},
    {Oro, -1, -1},
}};

// A tolerance by its index, as the spin steps through them: its text, its
// number in hundredths of a percent, its band (none for 50% and 20%), and
// the series of its standard values.
struct Tolleranza {
    std::string_view testo;
    int centesimi;
    bool banda;
    Colore colore;
    int serie;  // E3 .. E192
};

inline constexpr std::array<Tolleranza, 10> Tolleranze{{
    {"10%", 1000, true, Argento, 12},
    {"5%", 500, true, Oro, 24},
    {"2%", 200, true, Rosso, 48},
    {"1%", 100, true, Marrone, 96},
    {"0.5%", 50, true, Verde, 192},
    {"0.25%", 25, true, Blu, 192},
    {"0.1%", 10, true, Viola, 192},
    {"0.05%", 5, true, Grigio, 192},
    {"50%", 5000, false, {"", Corpo}, 3},
    {"20%", 2000, false, {"", Corpo}, 6},
}};

// A temperature coefficient by its index; 15 ppm comes before 25 ppm.
struct Coefficiente {
    std::string_view testo;
    int ppm;
    Colore colore;
};

inline constexpr std::array<Coefficiente, 8> Coefficienti{{
    {"200ppm", 200, Nero},
    {"100ppm", 100, Marrone},
    {"50ppm", 50, Rosso},
    {"15ppm", 15, Arancione},
    {"25ppm", 25, Giallo},
    {"10ppm", 10, Blu},
    {"5ppm", 5, Viola},
    {"1ppm", 1, Bianco},
}};

// Below it, the five-band code; in hundredths of a percent.
inline constexpr int SogliaCinqueBande = 500;

// What the user may type into Value, Toll and CoeffT.
inline constexpr std::array<int, 3> LimitiBattitura{9, 4, 8};

}  // namespace tarvelo::test::oracolo
