// SPDX-License-Identifier: GPL-2.0-or-later
// Values seen as the decimal numbers they stand for.
#include <gtest/gtest.h>

#include "case_names.h"

#include "decimal.h"

namespace tarvelo::test {
namespace {

// Checks that Decimale works on the decimal digits a double stands for and not on its exact binary
// value. The first table reads the decade and the three leading digits, the second the rounded
// text, and the last test covers the helpers that clean and compare plain doubles.
struct CasoDecimale {
    const char* nome;
    double valore;
    // Power of ten of the first digit: 3 for 4700, -1 for 0.47.
    int decade;
    // The three leading digits as a whole number, cut and not rounded: 1029 gives 102.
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
    // Powers of ten applied before rounding: 4750.00001 moved by -3 with two decimals is "4.75".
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

TEST(Normalizza, BringsAValueBackOntoItsDigits) {
    // In doubles 0.1 * 3 is slightly above 0.3, so this exact comparison needs the cleaning.
    EXPECT_EQ(Normalizza(0.1 * 3), 0.3);
    EXPECT_TRUE(Minore(1.0099999, 1.01));
    // This literal already rounds to 1.0 when it is compiled.
    EXPECT_FALSE(Minore(0.999999999999999999, 1.0));
    // Here the left side is a double just below 1.0, and Minore must still treat the two as equal;
    // a gap of 1e-7, as above, counts.
    EXPECT_FALSE(Minore(1.0 - 1e-16, 1.0));
    EXPECT_TRUE(Minore(-5.0, 0.0));
}

}  // namespace
}  // namespace tarvelo::test
