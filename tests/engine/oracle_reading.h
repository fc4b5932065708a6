// SPDX-License-Identifier: GPL-2.0-or-later
// The three texts read once more for the checks, by the grammar and not by the engine's reader.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvelo::test::oracolo {

// An exact decimal number: its significant digits and the power of ten of
// the first one. Zero has no digits.
struct Numero {
    bool negativo = false;
    std::string cifre;
    int esponente = 0;

    [[nodiscard]] bool Zero() const { return cifre.empty(); }
    // mantissa x 10^potenza, for a whole mantissa.
    static Numero Di(unsigned long long mantissa, int potenza);
    friend bool operator==(const Numero&, const Numero&) = default;
};

// -1, 0 or 1 as a is below, equal to or above b.
int Confronta(const Numero& a, const Numero& b);
// "4.7e3", "-1e-2", "0": for messages.
std::string Scrivi(const Numero& n);

// What a text reads as. Ignoto where a double cannot keep the number
// exactly (more than 15 digits, or near the ends of its range): the checks
// then predict nothing from it.
struct Lettura {
    enum class Esito : std::uint8_t { Letto, Illeggibile, Ignoto };
    Esito esito = Esito::Ignoto;
    Numero numero;
    [[nodiscard]] bool Letto() const { return esito == Esito::Letto; }
    [[nodiscard]] bool Noto() const { return esito != Esito::Ignoto; }
};

// A decimal number: a sign, digits with at most one point (one digit or the
// point at least), an optional exponent, nothing else.
Lettura LeggiDecimale(std::string_view testo);

// The Value text in ohms: one comma for the point, the prefixes K, M and G
// (in that precedence, wherever they stand), the letter code "4K7"/"R47",
// "470R", and the ohm sign, "%", "ppm" and blanks ignored as the grammar says.
Lettura LeggiResistenza(std::string testo);

// The Toll text in percent: empty is 20, unreadable is 0.
Lettura LeggiTolleranza(std::string testo);
// The index of a tolerance among the ten, or -1.
int IndiceTolleranza(const Numero& n);

// The CoeffT text in ppm: empty is -1, unreadable 0.
int LeggiCoefficiente(std::string testo);
// The index of a coefficient among the eight; -1 for none (-1), -2 for another.
int IndiceCoefficiente(int ppm);

}  // namespace tarvelo::test::oracolo
