// SPDX-License-Identifier: GPL-2.0-or-later
// Natural numbers of any size, for the exact comparisons of the combinations search.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace tarvelo {

// Only what exact comparison of fractions needs: sums, products, the
// difference of a larger and a smaller number, and order. Limbs of 32 bits,
// least significant first, no leading zero limbs.
class Naturale {
public:
    Naturale() = default;
    explicit Naturale(std::uint64_t n);

    // 10^e.
    static Naturale PotenzaDiDieci(int e);

    friend Naturale operator+(const Naturale& a, const Naturale& b);
    friend Naturale operator*(const Naturale& a, const Naturale& b);
    // a - b for a >= b; zero otherwise.
    friend Naturale Differenza(const Naturale& a, const Naturale& b);
    friend std::strong_ordering operator<=>(const Naturale& a, const Naturale& b);
    friend bool operator==(const Naturale& a, const Naturale& b) = default;

private:
    void Normalizza();
    std::vector<std::uint32_t> cifre_;
};

// A positive fraction, not reduced: exact comparisons cross-multiply.
struct Frazione {
    Naturale num;
    Naturale den{1};
};

// m * 10^e, exactly.
Frazione Scalata(std::uint64_t m, int e);

Frazione InSerie(const Frazione& a, const Frazione& b);
Frazione InParallelo(const Frazione& a, const Frazione& b);
std::strong_ordering Confronta(const Frazione& a, const Frazione& b);
// Which of a and b lies nearer to t: less when a does, equal at the same distance.
std::strong_ordering ConfrontaDistanza(const Frazione& a, const Frazione& b, const Frazione& t);

}  // namespace tarvelo
