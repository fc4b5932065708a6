// SPDX-License-Identifier: GPL-2.0-or-later
// A real number seen as the decimal number it stands for.
#include "decimal.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace tarvelo {

namespace {
constexpr int DecadeDiZero = -9999;
constexpr int DecadeDiInfinito = 9999;

// The 15 digits of a positive value that needs no more than 15 to be written,
// found without printing it: m, 15 digits, and the decade e of its first, such
// that m times 10^(e-14) reads back as the value. The check is exact (m and
// the power are exact, and one multiplication or division rounds once), and
// no two texts of at most 15 digits read as the same double, so m is the
// shortest text that reads back, padded with zeros. False for a value that
// needs more digits or lies too far from 1: then it is printed.
bool QuindiciCifre(double a, std::int64_t& m, int& e) {
    // a = 1.f times 2^b for a normal a; log10(2) is a little more than
    // 78913 / 2^18, so e starts at the decade or up to two below it.
    const int b = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    e = (b * 78913) >> 18;
    for (int prova = 0; prova < 3; ++prova) {
        const int k = 14 - e;
        if (k < -22 || k > 22) return false;
        const double p = PotenzeEsatte[static_cast<std::size_t>(k < 0 ? -k : k)];
        const double r = std::nearbyint(k >= 0 ? a * p : a / p);
        if (r >= 1e15) {
            ++e;
            continue;
        }
        if (r < 1e14 || (k >= 0 ? r / p : r * p) != a) return false;
        m = static_cast<std::int64_t>(r);
        return true;
    }
    return false;
}

// "00" to "99", so that digits are written two at a time.
constexpr auto Coppie = [] {
    std::array<char, 200> c{};
    for (std::size_t i = 0; i < 100; ++i) {
        c[2 * i] = static_cast<char>('0' + i / 10);
        c[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return c;
}();

// The last `quante` digits of n, written into the characters that end at fine.
void ScriviCifre(std::uint32_t n, char* fine, int quante) {
    if (n == 0) {
        std::fill_n(fine - quante, quante, '0');
        return;
    }
    for (; quante >= 2; quante -= 2, n /= 100) {
        const std::size_t c = 2 * (n % 100);
        *--fine = Coppie[c + 1];
        *--fine = Coppie[c];
    }
    if (quante > 0) *--fine = static_cast<char>('0' + n % 10);
}
}  // namespace

Decimale::Decimale(double v) {
    if (std::isnan(v) || v == 0.0) {
        esponente_ = DecadeDiZero;
        return;
    }
    negativo_ = std::signbit(v);
    if (std::isinf(v)) {
        zero_ = false;
        esponente_ = DecadeDiInfinito;
        cifre_.fill('9');
        return;
    }
    std::int64_t m = 0;
    int e = 0;
    if (QuindiciCifre(std::fabs(v), m, e)) {
        // In two halves, each of which a 32-bit division takes apart.
        constexpr std::int64_t Meta = 100'000'000;
        char* fine = cifre_.data() + cifre_.size();
        ScriviCifre(static_cast<std::uint32_t>(m % Meta), fine, 8);
        ScriviCifre(static_cast<std::uint32_t>(m / Meta), fine - 8, Cifre - 8);
        esponente_ = e;
        zero_ = false;
        return;
    }
    // The shortest decimal that reads back as v: what one would type to get it.
    std::array<char, 32> buf{};
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific);
    const char* p = buf.data();
    std::array<char, 17> tutte{};  // at most 17 significant digits
    std::size_t n = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.' && n < tutte.size()) tutte[n++] = *p;
    }
    ++p;  // 'e'
    int esp = 0;
    std::from_chars(*p == '+' ? p + 1 : p, res.ptr, esp);

    // Rounded to 15 digits, halves up: a value built by computation, a few
    // units in the last place away from its digits, lands back on them.
    cifre_.fill('0');
    for (std::size_t i = 0; i < n && i < cifre_.size(); ++i) cifre_[i] = tutte[i];
    if (n > cifre_.size() && tutte[cifre_.size()] >= '5') {
        std::size_t i = cifre_.size();
        while (i > 0 && cifre_[i - 1] == '9') cifre_[--i] = '0';
        if (i == 0) {
            cifre_[0] = '1';
            ++esp;
        } else {
            ++cifre_[i - 1];
        }
    }
    esponente_ = esp;
    zero_ = false;
}

int Decimale::PrimeTreCifre() const {
    if (zero_) return 0;
    return (cifre_[0] - '0') * 100 + (cifre_[1] - '0') * 10 + (cifre_[2] - '0');
}

std::int64_t Decimale::Mantissa() const {
    if (zero_) return 0;
    std::int64_t m = 0;
    for (const char c : cifre_) m = m * 10 + (c - '0');
    return m;
}

std::string Decimale::CifreSignificative() const {
    if (zero_) return {};
    std::string c(cifre_.begin(), cifre_.end());
    c.erase(c.find_last_not_of('0') + 1);
    return c;
}

std::string Decimale::Fisso(int decimali, int spostamento) const {
    constexpr int MaxDecimali = 40;
    decimali = std::clamp(decimali, 0, MaxDecimali);
    // round(|v| * 10^(spostamento + decimali)) as digits, with room in front
    // for a carry and for the zeros of "0.0x". A double has at most 309
    // digits before its point.
    std::array<char, 400> cifre;  // NOLINT: written before it is read
    const std::size_t inizioCifre = MaxDecimali + 2;
    std::fill_n(cifre.begin(), inizioCifre, '0');
    std::size_t fine = inizioCifre;
    if (!zero_ && esponente_ != DecadeDiInfinito) {
        // cifre_[0] stands at 10^esponente_; k digits come before the point once scaled.
        const int k = std::clamp(esponente_ + spostamento + decimali + 1, -1,
                                 static_cast<int>(cifre.size() - inizioCifre) - 1);
        for (int i = 0; i < k; ++i) cifre[fine++] = i < Cifre ? cifre_[static_cast<std::size_t>(i)] : '0';
        if (k >= 0 && k < Cifre && cifre_[static_cast<std::size_t>(k)] >= '5') {
            std::size_t i = fine - 1;
            while (cifre[i] == '9') cifre[i--] = '0';
            ++cifre[i];  // stops at a zero in front at the latest
        }
    }
    // Leading zeros go, but one digit stays before the point.
    const std::size_t minimo = static_cast<std::size_t>(decimali) + 1;
    std::size_t inizio = fine - minimo;
    // Of the zeros in front, only the last can have taken a carry.
    for (std::size_t i = std::min(inizio, inizioCifre - 1); i < inizio; ++i) {
        if (cifre[i] != '0') {
            inizio = i;
            break;
        }
    }
    const auto primaCifra = cifre.begin() + static_cast<std::ptrdiff_t>(inizio);
    const auto dopoCifre = cifre.begin() + static_cast<std::ptrdiff_t>(fine);
    const bool risultatoZero = std::all_of(primaCifra, dopoCifre, [](char c) { return c == '0'; });
    const auto intere = static_cast<std::ptrdiff_t>(fine - inizio) - decimali;
    std::array<char, 404> testo;  // NOLINT: written before it is read
    auto p = testo.begin();
    if (negativo_ && !risultatoZero) *p++ = '-';
    p = std::copy(primaCifra, primaCifra + intere, p);
    if (decimali > 0) {
        *p++ = '.';
        p = std::copy(primaCifra + intere, dopoCifre, p);
    }
    return std::string(testo.begin(), p);
}

double Normalizza(double v) {
    if (!std::isfinite(v) || v == 0.0) return v;
    const Decimale d(v);
    std::string testo = d.Negativo() ? "-" : "";
    testo += d.Fisso(Decimale::Cifre - 1, -d.Decade());
    testo += 'e';
    testo += std::to_string(d.Decade());
    double n = v;
    std::from_chars(testo.data(), testo.data() + testo.size(), n);
    return n;
}

}  // namespace tarvelo
