// SPDX-License-Identifier: GPL-2.0-or-later
// Natural numbers of any size, for the exact comparisons of the combinations search.
#include "natural.h"

#include <algorithm>

namespace tarvelo {

// Limbs are taken low half first, so 2^32 + 5 becomes {5, 1}. Zero pushes nothing: an empty vector
// is its one form, which the defaulted equality relies on.
Naturale::Naturale(std::uint64_t n) {
    while (n != 0) {
        cifre_.push_back(static_cast<std::uint32_t>(n));
        n >>= 32U;
    }
}

// Comparison looks at the number of limbs first, so a zero limb left on top would make a number
// seem larger than it is.
void Naturale::Normalizza() {
    while (!cifre_.empty() && cifre_.back() == 0) cifre_.pop_back();
}

// 10^20 takes two products by 10^9 and two by ten; an exponent of zero or less gives 1.
Naturale Naturale::PotenzaDiDieci(int e) {
    Naturale p(1);
    const Naturale dieci(10);
    // By 10^9 at a time, then the rest.
    const Naturale miliardo(1'000'000'000);
    for (; e >= 9; e -= 9) p = p * miliardo;
    for (; e > 0; --e) p = p * dieci;
    return p;
}

Naturale operator+(const Naturale& a, const Naturale& b) {
    const Naturale& lungo = a.cifre_.size() >= b.cifre_.size() ? a : b;
    const Naturale& corto = &lungo == &a ? b : a;
    Naturale r;
    r.cifre_.resize(lungo.cifre_.size() + 1);
    std::uint64_t riporto = 0;
    for (std::size_t i = 0; i < lungo.cifre_.size(); ++i) {
        // Two limbs and a carry of at most 1 stay far inside 64 bits.
        riporto += lungo.cifre_[i];
        if (i < corto.cifre_.size()) riporto += corto.cifre_[i];
        r.cifre_[i] = static_cast<std::uint32_t>(riporto);
        riporto >>= 32U;
    }
    r.cifre_.back() = static_cast<std::uint32_t>(riporto);
    r.Normalizza();
    return r;
}

Naturale operator*(const Naturale& a, const Naturale& b) {
    Naturale r;
    if (a.cifre_.empty() || b.cifre_.empty()) return r;
    r.cifre_.assign(a.cifre_.size() + b.cifre_.size(), 0);
    for (std::size_t i = 0; i < a.cifre_.size(); ++i) {
        std::uint64_t riporto = 0;
        for (std::size_t j = 0; j < b.cifre_.size(); ++j) {
            // This cannot overflow: (2^32 - 1)^2 plus two more terms of at most 2^32 - 1 is
            // exactly 2^64 - 1.
            riporto += static_cast<std::uint64_t>(a.cifre_[i]) * b.cifre_[j] + r.cifre_[i + j];
            r.cifre_[i + j] = static_cast<std::uint32_t>(riporto);
            riporto >>= 32U;
        }
        // Plain assignment is enough, since earlier rows reached only the limb below this one.
        r.cifre_[i + b.cifre_.size()] = static_cast<std::uint32_t>(riporto);
    }
    r.Normalizza();
    return r;
}

// With a > b made sure of first, the last borrow is always zero.
Naturale Differenza(const Naturale& a, const Naturale& b) {
    Naturale r;
    if (a <= b) return r;
    r.cifre_ = a.cifre_;
    std::int64_t prestito = 0;
    for (std::size_t i = 0; i < r.cifre_.size(); ++i) {
        std::int64_t d = static_cast<std::int64_t>(r.cifre_[i]) - prestito;
        if (i < b.cifre_.size()) d -= b.cifre_[i];
        prestito = d < 0 ? 1 : 0;
        // A negative d takes 2^32 from the next limb. For {0, 1} - {1} the low limb becomes 2^32 -
        // 1, and the top one drops to zero and is trimmed.
        r.cifre_[i] = static_cast<std::uint32_t>(d + (prestito << 32U));
    }
    r.Normalizza();
    return r;
}

std::strong_ordering operator<=>(const Naturale& a, const Naturale& b) {
    if (a.cifre_.size() != b.cifre_.size()) return a.cifre_.size() <=> b.cifre_.size();
    for (std::size_t i = a.cifre_.size(); i-- > 0;) {
        if (a.cifre_[i] != b.cifre_[i]) return a.cifre_[i] <=> b.cifre_[i];
    }
    return std::strong_ordering::equal;
}

Frazione InSerie(const Frazione& a, const Frazione& b) {
    return {a.num * b.den + b.num * a.den, a.den * b.den};
}

// The product over the sum, with the common a.den * b.den cancelled: 10/1 and 15/1 give 150/25.
Frazione InParallelo(const Frazione& a, const Frazione& b) {
    return {a.num * b.num, a.num * b.den + b.num * a.den};
}

// Cross-multiplying keeps the order because denominators are positive.
std::strong_ordering Confronta(const Frazione& a, const Frazione& b) {
    return a.num * b.den <=> b.num * a.den;
}

std::strong_ordering ConfrontaDistanza(const Frazione& a, const Frazione& b, const Frazione& t) {
    // |a - t| = |a.num t.den - t.num a.den| / (a.den t.den); the common t.den goes.
    const auto distanza = [&t](const Frazione& x) {
        const Naturale p = x.num * t.den;
        const Naturale q = t.num * x.den;
        // A Naturale has no sign, so the smaller product is taken from the larger.
        return p >= q ? Differenza(p, q) : Differenza(q, p);
    };
    // Each distance still lacks its own denominator, hence the crossed factors. For 19/2 and 11/1
    // around 10/1 both differences are 1, and 1 * 1 < 1 * 2 puts 19/2 nearer.
    return distanza(a) * b.den <=> distanza(b) * a.den;
}

}  // namespace tarvelo
