// SPDX-License-Identifier: GPL-2.0-or-later
// A real number seen as the decimal number it stands for.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tarvelo {

// Decisions on a value (its decade, its leading digits, a limit such as 1 or
// 10^9) are taken on its decimal form rounded to 15 significant digits, so that
// a value typed as text, or built as a table entry times a power of ten, is
// never seen as lying just below its digits (4700 has the digits 470, 1000 lies
// in the decade of exponent 3). Fifteen digits is what every double keeps.
class Decimale {
public:
    static constexpr int Cifre = 15;

    explicit Decimale(double v);

    [[nodiscard]] bool Zero() const { return zero_; }
    [[nodiscard]] bool Negativo() const { return negativo_; }
    // The exponent of the decade: 3 for 1000 to 9999.9; very low for zero,
    // very high for a value that is not finite.
    [[nodiscard]] int Decade() const { return esponente_; }
    // The first three significant digits, 100..999 (0 for zero).
    [[nodiscard]] int PrimeTreCifre() const;
    // All fifteen significant digits as one whole number, 10^14 to 10^15 - 1
    // (0 for zero): the value is this times 10^(Decade() - 14).
    [[nodiscard]] std::int64_t Mantissa() const;
    // Every significant digit, without the zeros at the end: "499" for 49 900
    // and for 0.499, empty for zero.
    [[nodiscard]] std::string CifreSignificative() const;
    // The value times 10^spostamento in fixed point with exactly `decimali`
    // decimals, halves rounded away from zero.
    [[nodiscard]] std::string Fisso(int decimali, int spostamento = 0) const;

private:
    std::array<char, Cifre> cifre_{};
    int esponente_ = 0;
    bool negativo_ = false;
    bool zero_ = true;
};

// The double nearest to the value's 15-digit decimal form: compare this with
// a limit written as a literal.
double Normalizza(double v);

// Whether a value lies below a limit, on its decimal form. Only a value within
// a few units in the last place of the limit needs the decimal form at all.
inline bool Minore(double v, double limite) {
    constexpr double Margine = 1e-13;
    const double m = (limite < 0 ? -limite : limite) * Margine;
    if (v < limite - m) return true;
    if (v > limite + m) return false;
    return Normalizza(v) < limite;
}

}  // namespace tarvelo
