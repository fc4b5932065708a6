// SPDX-License-Identifier: GPL-2.0-or-later
// Values seen as the decimal numbers they stand for.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "case_names.h"

#include "decimal.h"

namespace tarvelo::test {
namespace {

struct CasoDecimale {
    const char* nome;
    double valore;
    int decade;
    int cifre;
};

class DecimaleDecade : public testing::TestWithParam<CasoDecimale> {};

TEST_P(DecimaleDecade, TakesDecadeAndDigitsOfTheDecimalValue) {
    const Decimale d(GetParam().valore);
    EXPECT_EQ(d.Decade(), GetParam().decade);
    EXPECT_EQ(d.PrimeTreCifre(), GetParam().cifre);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DecimaleDecade,
    testing::Values(CasoDecimale{"Thousand", 1000.0, 3, 100}, CasoDecimale{"FortySevenHundred", 4700.0, 3, 470},
                    CasoDecimale{"TypedPointFortySeven", 0.47, -1, 470},
                    CasoDecimale{"JustBelowItsDigits", 0.28999999999999998, -1, 290},
                    CasoDecimale{"BuiltAsPowerTimesEntry", 0.001 * 820, -1, 820},
                    CasoDecimale{"WithTheBias", 4700.00001, 3, 470}, CasoDecimale{"DigitsAreTruncated", 1029.0, 3, 102},
                    CasoDecimale{"PointOne", 0.1, -1, 100}, CasoDecimale{"Giga", 1e9, 9, 100}),
    NomeDelCaso{});

struct CasoFisso {
    const char* nome;
    double valore;
    int decimali;
    int spostamento;
    const char* testo;
};

class DecimaleFisso : public testing::TestWithParam<CasoFisso> {};

TEST_P(DecimaleFisso, RoundsHalvesAwayFromZero) {
    const auto& p = GetParam();
    EXPECT_EQ(Decimale(p.valore).Fisso(p.decimali, p.spostamento), p.testo);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, DecimaleFisso,
    testing::Values(CasoFisso{"OneDecimal", 4.7, 1, 0, "4.7"}, CasoFisso{"HalfGoesUp", 0.125, 2, 0, "0.13"},
                    // 2.675 is stored just below its digits; its decimal value is a half.
                    CasoFisso{"StoredHalfGoesUp", 2.675, 2, 0, "2.68"}, CasoFisso{"CarryIntoNewDigit", 999.6, 0, 0, "1000"},
                    CasoFisso{"ZeroBeforePoint", 0.47, 2, 0, "0.47"}, CasoFisso{"Shifted", 4.6999999999, 2, 2, "470.00"},
                    CasoFisso{"ShiftedDown", 4750.00001, 2, -3, "4.75"}, CasoFisso{"TinyIsZero", 0.001, 2, 0, "0.00"},
                    CasoFisso{"HalfOfLastUnit", 0.005, 2, 0, "0.01"}, CasoFisso{"Zero", 0.0, 1, 0, "0.0"},
                    CasoFisso{"Negative", -47.5, 0, 0, "-48"}, CasoFisso{"BigWithZeros", 82e9, 0, -9, "82"}),
    NomeDelCaso{});

// The 15 digits and the decade as printing gives them: the shortest text
// that reads back, rounded to 15 digits with halves up.
struct Stampa {
    std::string cifre;
    int decade = 0;
};

Stampa Stampata(double v) {
    std::array<char, 32> buf{};
    const auto fine =
        std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific).ptr;
    const std::string testo(buf.data(), fine);
    const auto e = testo.find('e');
    std::string cifre;
    for (std::size_t i = 0; i < e; ++i) {
        if (testo[i] != '.') cifre += testo[i];
    }
    Stampa s{cifre, std::stoi(testo.substr(e + 1))};
    s.cifre.resize(std::max<std::size_t>(cifre.size(), 16), '0');
    const bool suPiu = s.cifre[15] >= '5';
    s.cifre.resize(15);
    if (suPiu) {
        std::size_t i = 15;
        while (i > 0 && s.cifre[i - 1] == '9') s.cifre[--i] = '0';
        if (i == 0) {
            s.cifre[0] = '1';
            ++s.decade;
        } else {
            ++s.cifre[i - 1];
        }
    }
    return s;
}

// Typed values, table values times powers of ten, values with the bias the
// conversions add, sums that miss their digits, and doubles of every kind.
std::vector<double> ValoriDiProva() {
    std::mt19937_64 rng(20'241'229);
    std::vector<double> v;
    for (int i = 0; i < 40'000; ++i) {
        const int cifre = 1 + static_cast<int>(rng() % 17);
        std::string testo =
            std::to_string(rng() % 100'000'000'000'000'000ULL).substr(0, static_cast<std::size_t>(cifre));
        testo += "e" + std::to_string(static_cast<int>(rng() % 60) - 30);
        double x = 0;
        std::from_chars(testo.data(), testo.data() + testo.size(), x);
        v.push_back(x);
        v.push_back(x + 0.00001);
        v.push_back(x * 1.37);
        v.push_back(std::bit_cast<double>((rng() >> 2) | 0x3000'0000'0000'0000ULL));  // 1e-77 to 1e77
    }
    for (const double m : {100.0, 470.0, 999.0, 1000.0, 0.1, 0.3, 0.7, 9.999999999999999}) {
        for (int e = -25; e <= 25; ++e) v.push_back(m * std::pow(10.0, e));
    }
    v.push_back(0.1 + 0.2);
    v.push_back(999'999'999'999'999.0);
    v.push_back(9'999'999'999'999'999.0);
    return v;
}

TEST(Decimale, HasTheDigitsAndDecadeThatPrintingGives) {
    for (const double v : ValoriDiProva()) {
        const Decimale d(v);
        const Stampa s = Stampata(v);
        std::string cifre = d.Fisso(14, -d.Decade());
        cifre.erase(1, 1);  // the point
        ASSERT_EQ(d.Decade(), s.decade) << v;
        ASSERT_EQ(cifre, s.cifre) << v;
    }
}

TEST(Normalizza, BringsAValueBackOntoItsDigits) {
    EXPECT_EQ(Normalizza(0.1 * 3), 0.3);
    EXPECT_TRUE(Minore(1.0099999, 1.01));
    EXPECT_FALSE(Minore(0.999999999999999999, 1.0));
    EXPECT_FALSE(Minore(1.0 - 1e-16, 1.0));
    EXPECT_TRUE(Minore(-5.0, 0.0));
}

}  // namespace
}  // namespace tarvelo::test
