// SPDX-License-Identifier: GPL-2.0-or-later
// A real number seen as the decimal number it stands for.
#include "decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace tarvelo {

namespace {
constexpr int DecadeDiZero = -9999;
constexpr int DecadeDiInfinito = 9999;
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
    for (std::size_t i = 0; i < inizio; ++i) {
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
