// SPDX-License-Identifier: GPL-2.0-or-later
// "Valore => Colori": typed texts to the colour code of the nearest standard value.
#include <gtest/gtest.h>

#include "case_names.h"
#include "examples.h"

#include "fake_window.h"
#include "value_to_colours.h"

namespace tarvelo::test {
namespace {

using Messaggi = std::vector<std::string>;

// Runs once for each entry of EsempiConversione, which supplies both the typed texts and
// everything the conversion must leave behind.
class ConvertiValoreTest : public testing::TestWithParam<CasoConversione> {};

// The conversion overwrites what was typed, so the expected texts can differ from the input: 4800
// at 1% comes back as 4.75 KW. That text is then the input of the second conversion, which must
// land on the same standard value, or repeated conversions would drift.
TEST_P(ConvertiValoreTest, DrawsTheCodeAndWritesCanonicalTexts) {
    const auto& p = GetParam();
    Motore m;
    m.Scrivi(p.value, p.toll, p.coeff);
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.Valore(), p.valueScritto);
    EXPECT_EQ(m.Toll(), p.tollScritto);
    EXPECT_EQ(m.CoeffT(), p.coeffScritto);
    EXPECT_EQ(m.Bande(), p.bande);
    EXPECT_EQ(m.Indici(), p.indici);
    EXPECT_TRUE(m.w.messages.empty());

    // A second conversion finds canonical texts and changes nothing.
    const auto bande = m.Bande();
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.Valore(), p.valueScritto);
    EXPECT_EQ(m.Bande(), bande);
    EXPECT_EQ(m.Indici(), p.indici);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ConvertiValoreTest, testing::ValuesIn(EsempiConversione), NomeDelCaso{});

// The whole call list is compared, so an added, missing or swapped call fails even when the final
// picture is the same. 4800 at 1% becomes 475 times 10: yellow, violet, green, then brown as the
// multiplier. Banda5 is painted by both lookups before the code itself is drawn.
TEST(ConvertiValore, CallsTheWindowInOrder) {
    Motore m;
    m.Scrivi("4800", "1%");
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.w.Stampate(), (std::vector<std::string>{
                             // the tolerance lookup, then the nearest-value search
                             "SetBandOutline Banda5 none", "SetBandColour Banda5 marrone",
                             "SetBandOutline Banda5 none", "SetBandColour Banda5 marrone",
                             // the five-band code
                             "SetBandPresent Banda4", "SetBandPresent Banda5", "SetBandOutline Banda5 none",
                             "SetBandColour Banda5 marrone", "SetBandAbsent Banda6", "SetBandColour Banda1 giallo",
                             "SetBandColour Banda2 viola", "SetBandColour Banda3 verde", "SetBandColour Banda4 marrone",
                             "SetBandColour Banda5 marrone", "SetEditText Value \"4.75 KW\"",
                             "SetEditText Toll \"1%\""}));
}

// Both texts are checked even though the first is already refused, and the value's message comes
// first. The first five indices are still those of a new engine; just the last one moves, from 8
// to -1.
TEST(ConvertiValore, RefusesValueAndToleranceWithTwoMessagesInOrder) {
    Motore m;
    m.Scrivi("abc", "3");
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.w.messages, (Messaggi{"Valore non valido!", "Tolleranza non valida!"}));
    EXPECT_EQ(m.Valore(), "");
    EXPECT_EQ(m.Toll(), "");
    EXPECT_EQ(m.Bande(), "scuro nero oro - - -");
    EXPECT_EQ(m.Indici(), "1 0 11 12 9 -1");
}

// A refused value does not undo what the tolerance and coefficient lookups have already done, so
// the window and the indices can disagree until the next accepted conversion.
TEST(ConvertiValore, RefusedConversionKeepsThePaintOfTheLookups) {
    Motore m;
    m.Scrivi("abc", "1%", "50");
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.w.messages, (Messaggi{"Valore non valido!"}));
    EXPECT_EQ(m.Valore(), "");
    EXPECT_EQ(m.Toll(), "1%");
    EXPECT_EQ(m.CoeffT(), "50");
    // Banda5 shows the typed tolerance while its index stays; Banda6 is filled
    // inside its dotted outline and its index is that of the coefficient.
    EXPECT_EQ(m.Bande(), "scuro nero oro - marrone ~rosso");
    EXPECT_EQ(m.Indici(), "1 0 11 12 9 2");
}

// A bad coefficient does not refuse the conversion: the value and tolerance are drawn and written
// first, then the error is shown, and last Banda6 and its text are cleared. For 4700 at 2% the
// nearest value is 4640, read as 464 times 10.
TEST(ConvertiValore, CoefficientOutsideTheTableIsReportedAfterTheCodeIsDrawn) {
    Motore m;
    m.Scrivi("4700", "2%", "30");
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.w.messages, (Messaggi{"Coefficiente di temperatura non valido!"}));
    EXPECT_EQ(m.Valore(), "4.64 KW");  // E48 has no 475
    EXPECT_EQ(m.Toll(), "2%");
    EXPECT_EQ(m.CoeffT(), "");
    EXPECT_EQ(m.Bande(), "giallo blu giallo marrone rosso -");
    EXPECT_EQ(m.s.IdxBanda6, 8);
    // The list is kept in a variable because both iterators below must come from the same
    // container. Stepping back four from the end also needs at least four recorded calls.
    const auto chiamate = m.w.Stampate();
    const auto ultime = std::vector<std::string>(chiamate.end() - 4, chiamate.end());
    EXPECT_EQ(ultime, (std::vector<std::string>{"SetEditText Toll \"2%\"",
                                                "ShowError \"Coefficiente di temperatura non valido!\" \"I coefficienti "
                                                "sono 200ppm, 100ppm, 50ppm, 25ppm, 15ppm, 10ppm, 5ppm e 1ppm.\"",
                                                "SetBandAbsent Banda6", "SetEditText CoeffT \"\""}));
}

// The same coefficient of 30 that is reported at 2% raises no message at 5%, because a code of
// four bands has no place for it. The text is emptied all the same.
TEST(ConvertiValore, FourBandCodeDropsAnyCoefficientSilently) {
    Motore m;
    m.Scrivi("4700", "5%", "30");
    ConvertiValore(m.s, m.w);
    EXPECT_TRUE(m.w.messages.empty());
    EXPECT_EQ(m.CoeffT(), "");
    EXPECT_EQ(m.Bande(), "giallo viola rosso - oro -");
}

// One refused input: the value is what must be rejected, while the tolerance is valid and decides
// whether the four-band or the five-band limits apply.
struct CasoRifiuto {
    const char* nome;
    const char* value;
    const char* toll;
};

class ValoreRifiutato : public testing::TestWithParam<CasoRifiuto> {};

// An accepted conversion first gives the engine a known state, so that the refusal can be shown to
// leave it alone. Messages add up across conversions, so expecting exactly one also proves that
// the first conversion raised none.
TEST_P(ValoreRifiutato, IsReportedAndEmptiedLikeAnUnreadableText) {
    Motore m;
    m.Scrivi("4700", "10%");
    ConvertiValore(m.s, m.w);
    const auto bande = m.Bande();
    const auto serie = m.s.IdxSerie;

    m.Scrivi(GetParam().value, GetParam().toll);
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.w.messages, (Messaggi{"Valore non valido!"}));
    EXPECT_EQ(m.Valore(), "");
    EXPECT_EQ(m.Toll(), GetParam().toll);
    // The series stays that of the 10% conversion even when the refused input names another
    // tolerance, such as 2%.
    EXPECT_EQ(m.s.IdxSerie, serie);
    // Eight characters cover the first four indices. The later ones are left out of the comparison
    // because the lookups may change them.
    EXPECT_EQ(m.Indici().substr(0, 8), "4 7 2 12");
    // Twenty characters are exactly "giallo viola rosso -", the first four bands. Banda5 is left
    // out since the lookup repaints it with the newly typed tolerance.
    EXPECT_EQ(m.Bande().substr(0, 20), bande.substr(0, 20));
}

// The limits apply to the nearest standard value, not to the typed one: 95G at 10% is closer to
// 100G than to 82G, and 100G is beyond the code. The names become part of the test names, so they
// must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Casi, ValoreRifiutato,
                         testing::Values(CasoRifiuto{"Empty", "", "10%"}, CasoRifiuto{"Letters", "abc", "10%"},
                                         CasoRifiuto{"ZeroAtFivePercent", "0", "5%"},
                                         CasoRifiuto{"NegativeAtTenPercent", "-47", "10%"},
                                         CasoRifiuto{"BelowTheFourBandCode", "0.01", "10%"},
                                         CasoRifiuto{"BelowTheFiveBandCode", "0.47", "2%"},
                                         CasoRifiuto{"ZeroAtFiveBands", "0", "0.1%"},
                                         CasoRifiuto{"NegativeAtFiveBands", "-47", "1%"},
                                         CasoRifiuto{"NearestIsHundredGiga", "95G", "10%"},
                                         CasoRifiuto{"NearestIsHundredGigaFiveBand", "99G", "1%"},
                                         CasoRifiuto{"FarAboveTheCode", "1E300", "5%"},
                                         CasoRifiuto{"BeyondADouble", "9E999", "5%"},
                                         CasoRifiuto{"BeyondADoubleWithPrefix", "1E308G", "1%"}),
                         NomeDelCaso{});

TEST(ConvertiValore, ConvertingAgainAfterARefusalReportsAgain) {
    Motore m;
    m.Scrivi("abc", "5%");
    ConvertiValore(m.s, m.w);
    ConvertiValore(m.s, m.w);  // the emptied text is unreadable too
    EXPECT_EQ(m.w.messages, (Messaggi{"Valore non valido!", "Valore non valido!"}));
}

// The coefficient index is the place in the list 200, 100, 50, 25, 15, 10, 5, 1 counted from zero,
// so 50 gives 2, and 8, one past the end, means none. The steps share one engine, so each
// expectation depends on the conversions before it.
TEST(ConvertiValore, RemembersTheToleranceAndCoefficientItUsed) {
    Motore m;
    m.Scrivi("4700", "1%", "50");
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.s.IdxToll, 3);
    EXPECT_EQ(m.s.IdxCoeffT, 2);
    m.Scrivi("4700", "5%", "50");  // the four-band code uses no coefficient
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.s.IdxToll, 1);
    EXPECT_EQ(m.s.IdxCoeffT, 8);
    m.Scrivi("4700", "0.1%", "30");  // none of the eight: reported, and none used
    ConvertiValore(m.s, m.w);
    EXPECT_EQ(m.s.IdxToll, 6);
    EXPECT_EQ(m.s.IdxCoeffT, 8);
    m.Scrivi("abc", "2%", "50");
    ConvertiValore(m.s, m.w);  // refused: the places stay
    EXPECT_EQ(m.s.IdxToll, 6);
    EXPECT_EQ(m.s.IdxCoeffT, 8);
}

// A value with its expected multiplier index, first for the two-digit code of four bands, then for
// the three-digit code of five.
struct CasoMoltiplicatore {
    double valore;
    int quattro;
    int cinque;
};

// Indices 0 to 9 are powers of ten, while 11 stands for a tenth and 10 for a hundredth. 47000 is
// 47 times 1000, index 3, with two digits, but 470 times 100, index 2, with three. The index alone
// does not say that a value can be shown: 0.47 at 1% gets 10 here, yet ValoreAColori refuses it.
TEST(IndiceMoltiplicatore, FollowsTheDecadeOfTheValue) {
    const std::array<CasoMoltiplicatore, 13> casi{{{0.47, 10, 10},
                                                   {1, 11, 10},
                                                   {9.1, 11, 10},
                                                   {10, 0, 11},
                                                   {99, 0, 11},
                                                   {100, 1, 0},
                                                   {1000, 2, 1},
                                                   {47000, 3, 2},
                                                   {470000, 4, 3},
                                                   {4.7e6, 5, 4},
                                                   {47e6, 6, 5},
                                                   {470e6, 7, 6},
                                                   {4.7e9, 8, 7}}};
    for (const auto& c : casi) {
        EXPECT_EQ(IndiceMoltiplicatore(c.valore, 5), c.quattro) << c.valore;
        EXPECT_EQ(IndiceMoltiplicatore(c.valore, 1), c.cinque) << c.valore;
    }
    EXPECT_EQ(IndiceMoltiplicatore(47e9, 10), 9);
    EXPECT_EQ(IndiceMoltiplicatore(47e9, 1), 8);
    // A value that rounds up into the next decade takes that decade's multiplier.
    EXPECT_EQ(IndiceMoltiplicatore(0.001 * 1000 * 9.9999999999999, 5), 0);
}

// The refusal must come before the first window call and before any index is written, so a caller
// never sees half a code. Each round builds a new engine, whose starting indices are the ones
// expected.
TEST(ValoreAColori, DrawsNothingForAValueTheCodeCannotShow) {
    for (const auto& [valore, tolleranza] :
         {std::pair{0.047, 10.0}, std::pair{0.47, 1.0}, std::pair{100e9, 10.0}, std::pair{0.0, 5.0}}) {
        Motore m;
        EXPECT_FALSE(ValoreAColori(m.s, m.w, valore, tolleranza, -1));
        EXPECT_TRUE(m.w.calls.empty());
        EXPECT_EQ(m.Indici(), "1 0 11 12 9 8");
    }
}

// A tolerance of 3 matches no band, yet the value is still drawn with three digits, 330 times 10.
// Banda5 and its index 3 remain from the earlier 1% conversion, which is why that conversion has
// to run first.
TEST(ValoreAColori, UnknownToleranceLeavesTheToleranceBand) {
    Motore m;
    m.Scrivi("4700", "1%");
    ConvertiValore(m.s, m.w);
    EXPECT_TRUE(ValoreAColori(m.s, m.w, 3300, 3, -1));
    EXPECT_EQ(m.Bande(), "arancione arancione nero marrone marrone -");
    EXPECT_EQ(m.Indici(), "3 3 0 1 3 -1");
}

}  // namespace
}  // namespace tarvelo::test
