// SPDX-License-Identifier: GPL-2.0-or-later
// Reading and writing the value, tolerance and coefficient texts.
#include <gtest/gtest.h>

#include "case_names.h"

#include <optional>

#include "fake_window.h"
#include "value_text.h"

namespace tarvelo::test {
namespace {

// Checks how typed text becomes a number and how a number becomes text. LeggiNumero and
// LeggiIntero accept or refuse a bare number, TogliSimboli strips units and blanks, and
// LeggiValore adds prefixes, the letter code and the decimal comma when it reads the three boxes
// of a window. FormattaValore goes the other way, and its texts must read back. CercaToll and
// CercaCoeffT look a number up and paint its band, so their tests also watch the recorded calls.
struct CasoNumero {
    const char* nome;
    const char* testo;
    std::optional<double> atteso;
};

class LeggiNumeroTest : public testing::TestWithParam<CasoNumero> {};

TEST_P(LeggiNumeroTest, AcceptsExactlyTheGrammar) {
    const auto r = LeggiNumero(GetParam().testo);
    // ASSERT, because the comparison below dereferences both optionals and needs a value in each.
    ASSERT_EQ(r.has_value(), GetParam().atteso.has_value()) << GetParam().testo;
    if (r) {
        EXPECT_EQ(*r, *GetParam().atteso);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiNumeroTest,
    testing::Values(CasoNumero{"Integer", "47", 47}, CasoNumero{"LeadingBlanks", "   47", 47},
                    CasoNumero{"Plus", "+47", 47}, CasoNumero{"Minus", "-47", -47}, CasoNumero{"Point", "4.7", 4.7},
                    CasoNumero{"LeadingPoint", ".5", 0.5}, CasoNumero{"TrailingPoint", "5.", 5},
                    CasoNumero{"LonePoint", ".", 0}, CasoNumero{"Exponent", "1E3", 1000},
                    CasoNumero{"LowerExponent", "1e-3", 0.001}, CasoNumero{"SignedExponent", "5E+0", 5},
                    CasoNumero{"LeadingZeros", "05", 5}, CasoNumero{"TooSmallIsZero", "1E-999", 0},
                    CasoNumero{"Empty", "", std::nullopt}, CasoNumero{"OnlyBlanks", "  ", std::nullopt},
                    CasoNumero{"TrailingBlank", "47 ", std::nullopt}, CasoNumero{"LoneSign", "-", std::nullopt},
                    CasoNumero{"ExponentWithoutDigits", "1E", std::nullopt},
                    CasoNumero{"ExponentWithoutMantissa", "E3", std::nullopt},
                    CasoNumero{"TwoPoints", "1.2.3", std::nullopt}, CasoNumero{"Hex", "0x10", std::nullopt},
                    CasoNumero{"Infinity", "inf", std::nullopt}, CasoNumero{"NotANumber", "nan", std::nullopt},
                    CasoNumero{"Comma", "4,7", std::nullopt}, CasoNumero{"TooLarge", "9E999", std::nullopt},
                    CasoNumero{"JustTooLarge", "1.8E308", std::nullopt},
                    CasoNumero{"HugeExponent", "1E99999999999999999999", std::nullopt},
                    CasoNumero{"LargestDouble", "1.7E308", 1.7e308}, CasoNumero{"Slash", "1/2", std::nullopt}),
    NomeDelCaso{});

// The limits are those of a signed 16-bit integer, tried at the last value inside and the first
// outside. A point or a unit refuses the whole text instead of cutting it, so units have to be
// stripped before.
TEST(LeggiIntero, ReadsSixteenBitWholeNumbersOnly) {
    EXPECT_EQ(LeggiIntero("50"), std::int16_t{50});
    EXPECT_EQ(LeggiIntero("+50"), std::int16_t{50});
    EXPECT_EQ(LeggiIntero("-1"), std::int16_t{-1});
    EXPECT_EQ(LeggiIntero("32767"), std::int16_t{32767});
    EXPECT_EQ(LeggiIntero("-32768"), std::int16_t{-32768});
    EXPECT_EQ(LeggiIntero("32768"), std::nullopt);
    EXPECT_EQ(LeggiIntero("-32769"), std::nullopt);
    EXPECT_EQ(LeggiIntero("99999999999999999999"), std::nullopt);
    EXPECT_EQ(LeggiIntero("5.0"), std::nullopt);
    EXPECT_EQ(LeggiIntero(""), std::nullopt);
    EXPECT_EQ(LeggiIntero("-"), std::nullopt);
    EXPECT_EQ(LeggiIntero("50PPM"), std::nullopt);
    EXPECT_EQ(LeggiIntero("  -7"), std::int16_t{-7});
    EXPECT_EQ(LeggiIntero("+"), std::nullopt);
    EXPECT_EQ(LeggiIntero("+-5"), std::nullopt);
    EXPECT_EQ(LeggiIntero("--5"), std::nullopt);
}

TEST(TogliSimboli, DropsOhmSignBlanksPercentAndPpm) {
    EXPECT_EQ(TogliSimboli(" 47 KW"), "47K");
    // W is the ohm sign in these texts, and it takes what follows along: 4W7 gives 4, not 47.
    EXPECT_EQ(TogliSimboli("4W7"), "4");
    EXPECT_EQ(TogliSimboli("1 0 %"), "10");
    EXPECT_EQ(TogliSimboli(" 50 ppm/K"), "50");
    // Case counts: PPM and a small w stay in the text, and the number readers then refuse it.
    EXPECT_EQ(TogliSimboli("50PPM"), "50PPM");
    EXPECT_EQ(TogliSimboli("4w7"), "4w7");
    EXPECT_EQ(TogliSimboli("p pm"), "");  // blanks go before "ppm" is looked for
}

// Three box texts and what they read as. stato is 0 for a readable value; otherwise valore is 0.
// An empty tolerance reads as 20 and an unreadable one as 0. For the coefficient -1 means none and
// 0 unreadable. A bad tolerance or coefficient does not change stato, which speaks for the value
// alone.
struct CasoLettura {
    const char* nome;
    const char* value;
    const char* toll;
    const char* coeff;
    std::int16_t stato;
    double valore;
    double tolleranza;
    std::int16_t coefficiente;
};

class LeggiValoreTest : public testing::TestWithParam<CasoLettura> {};

TEST_P(LeggiValoreTest, ReadsTheThreeTexts) {
    const auto& p = GetParam();
    Motore m;
    m.Scrivi(p.value, p.toll, p.coeff);
    const auto l = LeggiValore(m.w);
    // Compared as zero or not zero, so the particular failure number is not fixed here.
    EXPECT_EQ(l.stato != 0, p.stato != 0);
    // Allows a few units in the last place, as multiplying by a prefix may round: 2.2 x 1e9 need
    // not be the double written 2.2e9.
    EXPECT_DOUBLE_EQ(l.valore, p.valore);
    EXPECT_EQ(l.tolleranza, p.tolleranza);
    EXPECT_EQ(l.coefficiente, p.coefficiente);
    EXPECT_TRUE(m.w.calls.empty());  // reading changes nothing
}

// K is looked for before M and drops what follows: 1M2K leaves 1M2, which is no number. After
// plain digits, or none, the letter stands for the point: 4K75 is 4.75 x 1000 = 4750, and one
// leading plus is allowed. After a point, an exponent or a minus it just cuts, so 4.7K5 is 4700
// and -4K7 is -4000. In 4R7K the K decides and leaves 4R7, which is refused. One comma becomes a
// point and two are refused, as is a lone comma, although a lone point reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Casi, LeggiValoreTest,
    testing::Values(CasoLettura{"KiloCutsTheRest", "4.7K5", "5%", "", 0, 4700, 5, -1},
                    CasoLettura{"KiloBeforeMega", "1M2K", "5%", "", 1, 0, 5, -1},
                    CasoLettura{"OhmSignCuts", "4W7", "", "", 0, 4, 20, -1},
                    CasoLettura{"PercentDropped", "47%", "", "", 0, 47, 20, -1},
                    CasoLettura{"PpmDropped", "47ppm", "", "", 0, 47, 20, -1},
                    CasoLettura{"BlanksInside", "4 7", "", "", 0, 47, 20, -1},
                    CasoLettura{"Exponent", "1E3", "", "", 0, 1000, 20, -1},
                    CasoLettura{"ExponentAndKilo", "1E3K", "", "", 0, 1e6, 20, -1},
                    CasoLettura{"EmptyValue", "", "", "", 1, 0, 20, -1},
                    CasoLettura{"LonePoint", ".", "", "", 0, 0, 20, -1},
                    CasoLettura{"Negative", "-47", "", "", 0, -47, 20, -1},
                    CasoLettura{"CanonicalText", " 47 KW", "", "", 0, 47000, 20, -1},
                    CasoLettura{"MegaFraction", "0.015M", "", "", 0, 15000, 20, -1},
                    CasoLettura{"Giga", "2.2G", "", "", 0, 2.2e9, 20, -1},
                    CasoLettura{"LowerCaseKiloIsNotAPrefix", "15k", "", "", 1, 0, 20, -1},
                    CasoLettura{"OverflowAfterPrefix", "1E308G", "", "", 1, 0, 20, -1},
                    CasoLettura{"LonePercentIsTwenty", "1", "%", "", 0, 1, 20, -1},
                    CasoLettura{"BlankToleranceIsTwenty", "1", "  ", "", 0, 1, 20, -1},
                    CasoLettura{"ToleranceForms", "1", "5.0", "", 0, 1, 5, -1},
                    CasoLettura{"UnreadableToleranceIsZero", "1", "1/2", "", 0, 1, 0, -1},
                    CasoLettura{"OverflowingToleranceIsZero", "1", "9E999", "", 0, 1, 0, -1},
                    CasoLettura{"CoefficientForms", "1", "1%", " 50 ppm", 0, 1, 1, 50},
                    CasoLettura{"CoefficientWithUnitAfter", "1", "1%", "50ppm/K", 0, 1, 1, 50},
                    // The letter code: the letter stands for the point.
                    CasoLettura{"LetterCodeKilo", "4K7", "5%", "", 0, 4700, 5, -1},
                    CasoLettura{"LetterCodeTwoDecimals", "4K75", "", "", 0, 4750, 20, -1},
                    CasoLettura{"LetterCodeThenOhmSign", "4K7 W", "", "", 0, 4700, 20, -1},
                    CasoLettura{"LetterCodeThenAnything", "4K7.5X", "", "", 0, 4700, 20, -1},
                    CasoLettura{"LetterCodeBlanksBefore", " 4 K7", "", "", 0, 4700, 20, -1},
                    CasoLettura{"LetterCodeKiloTwo", "2K2", "", "", 0, 2200, 20, -1},
                    CasoLettura{"LetterCodeMega", "2M2", "", "", 0, 2.2e6, 20, -1},
                    CasoLettura{"LetterCodeMegaFive", "1M5", "", "", 0, 1.5e6, 20, -1},
                    CasoLettura{"LetterCodeGiga", "1G5", "", "", 0, 1.5e9, 20, -1},
                    CasoLettura{"LetterCodeNoIntegerPart", "K47", "", "", 0, 470, 20, -1},
                    CasoLettura{"LetterCodeOhm", "4R7", "", "", 0, 4.7, 20, -1},
                    CasoLettura{"LetterCodeOhmBelowOne", "R47", "", "", 0, 0.47, 20, -1},
                    CasoLettura{"LetterCodeOhmTenth", "R1", "", "", 0, 0.1, 20, -1},
                    CasoLettura{"LetterCodeOhmHalf", "0R5", "", "", 0, 0.5, 20, -1},
                    CasoLettura{"PrefixBeforeRDecides", "4R7K", "", "", 1, 0, 20, -1},
                    CasoLettura{"PlusBeforeLetterCode", "+4K7", "", "", 0, 4700, 20, -1},
                    CasoLettura{"BlanksAndPlusBeforeLetterCode", " +4 K7", "", "", 0, 4700, 20, -1},
                    CasoLettura{"PlusBeforeOhmLetterCode", "+R47", "", "", 0, 0.47, 20, -1},
                    CasoLettura{"TwoPlusesBeforeLetterCode", "++4K7", "", "", 1, 0, 20, -1},
                    CasoLettura{"PlusAfterDigitsBeforeLetterCode", "4+4K7", "", "", 1, 0, 20, -1},
                    CasoLettura{"SignBeforeLetterKeepsTheOldReading", "-4K7", "", "", 0, -4000, 20, -1},
                    CasoLettura{"PointBeforeLetterKeepsTheOldReading", "4.7K5", "", "", 0, 4700, 20, -1},
                    CasoLettura{"ExponentBeforeLetterKeepsTheOldReading", "1E3K5", "", "", 0, 1e6, 20, -1},
                    // R for ohms.
                    CasoLettura{"OhmLetter", "470R", "", "", 0, 470, 20, -1},
                    CasoLettura{"OhmLetterTen", "10R", "", "", 0, 10, 20, -1},
                    CasoLettura{"OhmLetterThenSign", "47R W", "", "", 0, 47, 20, -1},
                    CasoLettura{"OhmLetterAfterTheSignIsDropped", "47WR", "", "", 0, 47, 20, -1},
                    CasoLettura{"LoneR", "R", "", "", 1, 0, 20, -1},
                    CasoLettura{"RAndPoint", "R.", "", "", 1, 0, 20, -1},
                    CasoLettura{"RAfterAPoint", "4.7R", "", "", 1, 0, 20, -1},
                    CasoLettura{"RBeforeALetter", "47RX", "", "", 1, 0, 20, -1},
                    // The decimal comma.
                    CasoLettura{"Comma", "4,7", "", "", 0, 4.7, 20, -1},
                    CasoLettura{"CommaAndKilo", "4,7K", "", "", 0, 4700, 20, -1},
                    CasoLettura{"CommaBelowOne", "0,47", "", "", 0, 0.47, 20, -1},
                    CasoLettura{"CommaAndExponent", "1,5E3", "", "", 0, 1500, 20, -1},
                    CasoLettura{"CommaAndPoint", "4,7.1", "", "", 1, 0, 20, -1},
                    CasoLettura{"TwoCommas", "4,,7", "", "", 1, 0, 20, -1},
                    CasoLettura{"TwoCommasWithLetterCode", "4K7,0,", "", "", 1, 0, 20, -1},
                    CasoLettura{"TwoCommasApart", "4,7K,", "", "", 1, 0, 20, -1},
                    CasoLettura{"LoneComma", ",", "", "", 1, 0, 20, -1},
                    CasoLettura{"CommaAndBlanks", " , ", "", "", 1, 0, 20, -1},
                    CasoLettura{"CommaAndPrefix", ",K", "", "", 1, 0, 20, -1},
                    CasoLettura{"CommaAfterDigits", "4,", "", "", 0, 4, 20, -1},
                    CasoLettura{"CommaBeforeDigits", ",5", "", "", 0, 0.5, 20, -1},
                    CasoLettura{"CommaInTolerance", "1", "0,5%", "", 0, 1, 0.5, -1},
                    CasoLettura{"CommaAndPointInTolerance", "1", "0,5.5", "", 0, 1, 0, -1},
                    CasoLettura{"CommaInCoefficientIsUnreadable", "1", "1%", "5,0", 0, 1, 1, 0},
                    CasoLettura{"UpperCasePpmIsUnreadable", "1", "1%", "50PPM", 0, 1, 1, 0},
                    CasoLettura{"LonePpmIsNone", "1", "1%", "ppm", 0, 1, 1, -1},
                    CasoLettura{"CoefficientBeyondSixteenBits", "1", "1%", "40000", 0, 1, 1, 0}),
    NomeDelCaso{});

// One value in both forms: dueCifre is the text for the four-band code, treCifre the text for the
// five-band code.
struct CasoFormato {
    const char* nome;
    double valore;
    const char* dueCifre;
    const char* treCifre;
};

class FormattaValoreTest : public testing::TestWithParam<CasoFormato> {};

TEST_P(FormattaValoreTest, WritesTheCanonicalText) {
    const auto& p = GetParam();
    BandState s;
    // 12 lies past the band colours and selects two digits; 0, a real colour, selects three.
    s.IdxBanda4 = 12;
    EXPECT_EQ(FormattaValore(s, p.valore), p.dueCifre);
    s.IdxBanda4 = 0;
    EXPECT_EQ(FormattaValore(s, p.valore), p.treCifre);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FormattaValoreTest,
    testing::Values(CasoFormato{"PointOne", 0.1, "0.10 W", "0.100 W"}, CasoFormato{"One", 1, "1.0 W", "1.00 W"},
                    CasoFormato{"Ten", 10, " 10 W", "10.0 W"}, CasoFormato{"FortySeven", 47, " 47 W", "47.0 W"},
                    CasoFormato{"FortySevenFive", 47.5, " 48 W", "47.5 W"},
                    CasoFormato{"FourSeventyFive", 475, "475 W", "475 W"},
                    CasoFormato{"Thousand", 1000, "1.0 KW", "1.00 KW"},
                    CasoFormato{"FourSevenFive", 4750, "4.8 KW", "4.75 KW"},
                    CasoFormato{"FortySevenKilo", 47000, " 47 KW", "47.0 KW"},
                    CasoFormato{"FourSeventyKilo", 470000, "470 KW", "470 KW"},
                    CasoFormato{"Mega", 4750000, "4.8 MW", "4.75 MW"}, CasoFormato{"Giga", 82e9, " 82 GW", "82.0 GW"},
                    CasoFormato{"GigaThree", 97.6e9, " 98 GW", "97.6 GW"},
                    CasoFormato{"WithBias", 4700.00001, "4.7 KW", "4.70 KW"},
                    CasoFormato{"DecimalsChosenBeforeRounding", 999.6, "1000 W", "1000 W"},
                    CasoFormato{"BuiltJustBelowItsDigits", 0.001 * 820 / 1, "0.82 W", "0.820 W"},
                    CasoFormato{"BelowTheThreshold", 999999.99, "1000 KW", "1000 KW"}),
    NomeDelCaso{});

TEST(FormattaValore, EveryCanonicalTextReadsBackToItsValue) {
    // These values have at most two significant digits, since a fresh state writes two: 4750 would
    // come back as 4800.
    for (const double v : {0.1, 0.47, 1.0, 4.7, 47.0, 470.0, 4700.0, 47000.0, 470000.0, 4.7e6, 47e6, 82e9}) {
        Motore m;
        m.Scrivi(FormattaValore(m.s, v), "");
        const auto l = LeggiValore(m.w);
        EXPECT_EQ(l.stato, 0);
        EXPECT_DOUBLE_EQ(l.valore, v) << m.Valore();
    }
}

// The lookup goes by number and not by text, so five spellings of 5 find the same index.
TEST(CercaToll, FindsEveryFormOfANumberAndPaintsTheBand) {
    for (const char* forma : {"5", "5%", "5.0", "05", "5E0"}) {
        Motore m;
        // -1 matches no tolerance, so a form that LeggiNumero refuses fails the comparison instead
        // of finding an entry by chance.
        EXPECT_EQ(CercaToll(m.w, LeggiNumero(TogliSimboli(forma)).value_or(-1)), 1) << forma;
        EXPECT_EQ(m.Bande(), "scuro nero oro - oro -");
    }
    Motore m;
    EXPECT_EQ(CercaToll(m.w, 0.5), 4);
}

// 50% has the colour of the resistor's body and would not show on it, so its band gets a dotted
// outline, printed as ~.
TEST(CercaToll, DottedOutlineOnlyForTwentyAndFifty) {
    Motore m;
    EXPECT_EQ(CercaToll(m.w, 50), 8);
    EXPECT_EQ(m.Bande(), "scuro nero oro - ~corpo -");
    // Uses the same window, so the dotted outline of the lookup before has to be taken away.
    EXPECT_EQ(CercaToll(m.w, 10), 0);
    EXPECT_EQ(m.Bande(), "scuro nero oro - argento -");
    // The order counts as well: the outline is set before the colour.
    EXPECT_EQ(m.w.Stampate(), (std::vector<std::string>{"SetBandOutline Banda5 dotted", "SetBandColour Banda5 corpo",
                                                   "SetBandOutline Banda5 none", "SetBandColour Banda5 argento"}));
}

// -1 is not a usable index, so a caller has to test for it. As no call is made, band five keeps
// the colour it had. 0 is also what LeggiValore gives for an unreadable tolerance.
TEST(CercaToll, PaintsNothingWhenNothingMatches) {
    Motore m;
    EXPECT_EQ(CercaToll(m.w, 3), -1);
    EXPECT_EQ(CercaToll(m.w, 0), -1);
    EXPECT_TRUE(m.w.calls.empty());
}

TEST(CercaCoeffT, ColoursBandSixLeavingItsOutline) {
    Motore m;
    EXPECT_EQ(CercaCoeffT(m.w, 50), 2);
    // The ~ shows band six still dotted: unlike CercaToll, this lookup sets no outline, so showing
    // the band as present takes a separate call.
    EXPECT_EQ(m.Bande(), "scuro nero oro - - ~rosso");
    EXPECT_EQ(CercaCoeffT(m.w, 1), 7);
    EXPECT_EQ(CercaCoeffT(m.w, 15), 3);
    EXPECT_EQ(CercaCoeffT(m.w, 25), 4);
    // The lookups above did paint, so the test is that the count stops growing, not that it is
    // zero.
    const auto chiamate = m.w.calls.size();
    EXPECT_EQ(CercaCoeffT(m.w, -1), -1);
    // A given but unusable coefficient is -2, whether unreadable (0) or unlisted (30), and so
    // differs from the -1 of none given. IdxBanda6 uses the same two codes.
    EXPECT_EQ(CercaCoeffT(m.w, 0), -2);
    EXPECT_EQ(CercaCoeffT(m.w, 30), -2);
    EXPECT_EQ(m.w.calls.size(), chiamate);
}

}  // namespace
}  // namespace tarvelo::test
