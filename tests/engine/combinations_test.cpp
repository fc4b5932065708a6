// SPDX-License-Identifier: GPL-2.0-or-later
// The combinations search as the window shows it: best lines, left-out values, range edges, refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "combinations.h"
#include "formula_check.h"

namespace tarvelo::test {
namespace {

// Feeds typed requests to CercaCombinazioni and checks the lines it ranks, the reasons it gives
// for refusing and how it stops when cancelled. Richiesta builds the requests, and
// TestoCombinazione turns a result into the text that is compared, so the search and its wording
// are tested together. The parameterised suites cover network shapes, range ends and refusals, one
// row for each. The single tests cover ordering, left-out values, colours and extreme targets, and
// one reads the lines back with LeggiRiga to compare formula and printed value.
constexpr int E3 = 0;
// These constants are places in the engine's list of series, not the number of values in a series:
// E12 is 2. SerieDellaToll returns the same numbers.
constexpr int E12 = 2;
constexpr int E24 = 3;
constexpr int E192 = 6;

// Keeps the engine's order, so the first text is the best line. A refused or cancelled search
// gives an empty vector.
std::vector<std::string> Righe(const EsitoCombinazioni& e) {
    std::vector<std::string> r;
    for (const Combinazione& c : e.migliori) r.push_back(TestoCombinazione(c));
    return r;
}

// The result is filled by position, so the values in the return must stay in the order of the
// fields of RichiestaCombinazioni. The defaults suit tests that care only about target and series:
// parts from 1 ohm to 10 M, none left out.
RichiestaCombinazioni Richiesta(std::string obiettivo, int serie, int parti, std::string da = "1",
                                std::string a = "10M", std::string escludi = "") {
    return {std::move(obiettivo), serie, parti, std::move(da), std::move(a), std::move(escludi)};
}

struct Forma {
    std::string nome;
    RichiestaCombinazioni richiesta;
    std::string prima;  // the best line
};

class FormaTest : public testing::TestWithParam<Forma> {};

// E3 from 100 to 470 ohm: three parts, each used as often as needed, so that
// every target below is one network's value.
Forma DiE3(std::string nome, std::string obiettivo, std::string prima) {
    // Four parts are allowed even where one is enough. 220 is also (220 + 220) in parallel with
    // (220 + 220), so the row expecting plain "220 W" checks that fewer parts win.
    return {std::move(nome), Richiesta(std::move(obiettivo), E3, 4, "100", "470"), std::move(prima)};
}

TEST_P(FormaTest, BestLineIsTheNetwork) {
    const EsitoCombinazioni e = CercaCombinazioni(GetParam().richiesta);
    ASSERT_EQ(e.rifiuto, "");
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(e.migliori.empty());
    EXPECT_EQ(Righe(e).front(), GetParam().prima);
}

// The bytes E2 88 A5 are the UTF-8 parallel sign. The value is printed with six digits but the
// error comes from the unrounded one: 220 in parallel with 200 is 104.7619, which prints as
// 104.762 like the target and still shows -0.0000909% instead of "(esatto)".
INSTANTIATE_TEST_SUITE_P(
    Combinazioni, FormaTest,
    testing::Values(
        DiE3("UnaParte", "220", "220 W = 220 W (esatto)"), DiE3("DueInSerie", "570", "470 W + 100 W = 570 W (esatto)"),
        DiE3("DueInParalleloRipetute", "110", "220 W \xE2\x88\xA5 220 W = 110 W (esatto)"),
        DiE3("TreInSerie", "790", "470 W + 220 W + 100 W = 790 W (esatto)"),
        DiE3("TreInParallelo", "33.333", "100 W \xE2\x88\xA5 100 W \xE2\x88\xA5 100 W = 33.3333 W (+0.00100%)"),
        DiE3("UnaInSerieConDueInParallelo", "210", "(220 W \xE2\x88\xA5 220 W) + 100 W = 210 W (esatto)"),
        DiE3("UnaInParalleloConDueInSerie", "104.762", "220 W \xE2\x88\xA5 (100 W + 100 W) = 104.762 W (-0.0000909%)"),
        DiE3("QuattroInSerie", "1630", "470 W + 470 W + 470 W + 220 W = 1.63 KW (esatto)"),
        DiE3("QuattroInParallelo", "25",
             "100 W \xE2\x88\xA5 100 W \xE2\x88\xA5 100 W \xE2\x88\xA5 100 W = 25 W (esatto)"),
        DiE3("DueInSerieConDueInParallelo", "1050", "470 W + 470 W + (220 W \xE2\x88\xA5 220 W) = 1.05 KW (esatto)"),
        DiE3("DueInParalleloConDueInSerie", "40",
             "(100 W + 100 W) \xE2\x88\xA5 100 W \xE2\x88\xA5 100 W = 40 W (esatto)"),
        DiE3("DueCoppieInParallelo", "137.5", "(220 W + 220 W) \xE2\x88\xA5 (100 W + 100 W) = 137.5 W (esatto)"),
        DiE3("DueParalleliInSerie", "199.855",
             "(470 W \xE2\x88\xA5 220 W) + (100 W \xE2\x88\xA5 100 W) = 199.855 W (+0.0000363%)"),
        DiE3("UnaInSerieConTreInParallelo", "133.333",
             "100 W + (100 W \xE2\x88\xA5 100 W \xE2\x88\xA5 100 W) = 133.333 W (+0.000250%)"),
        DiE3("UnaInParalleloConTreInSerie", "126.923",
             "(100 W + 100 W + 100 W) \xE2\x88\xA5 220 W = 126.923 W (+0.0000606%)"),
        DiE3("UnaInSerieConParalleloDiSerie", "204.762",
             "(220 W \xE2\x88\xA5 (100 W + 100 W)) + 100 W = 204.762 W (-0.0000465%)"),
        DiE3("UnaInParalleloConSerieDiParallelo", "60",
             "(100 W + (100 W \xE2\x88\xA5 100 W)) \xE2\x88\xA5 100 W = 60 W (esatto)"),
        Forma{"LeggeIlCodiceALettere", Richiesta("4k7", E12, 2), "4.7 KW = 4.7 KW (esatto)"},
        Forma{"LeggeLaVirgola", Richiesta("0,47", E12, 2, "0.1"), "0.47 W = 0.47 W (esatto)"},
        Forma{"LeggeLaR", Richiesta("470R", E12, 2), "470 W = 470 W (esatto)"}),
    NomeDelCaso());

TEST(Combinazioni, FewerPartsFirstAmongEqualValues) {
    // 10 K is a part, two 20 K in parallel would be as good, and more.
    const auto e = CercaCombinazioni(Richiesta("10K", E24, 4));
    // Guards the indexing below and makes sure that there are ties to order.
    ASSERT_GE(e.migliori.size(), 3U);
    EXPECT_EQ(e.migliori[0].parti, 1);
    for (std::size_t i = 1; i < e.migliori.size(); ++i) {
        EXPECT_TRUE(e.migliori[i].esatta) << TestoCombinazione(e.migliori[i]);
        // With every line exact the error cannot rank them, so the number of parts has to.
        EXPECT_LE(e.migliori[i - 1].parti, e.migliori[i].parti) << TestoCombinazione(e.migliori[i]);
    }
}

TEST(Combinazioni, TenDistinctLinesBestFirstAndTheSameEveryTime) {
    const auto r = Richiesta("3.1416K", E24, 3);
    const auto e = CercaCombinazioni(r);
    ASSERT_EQ(e.migliori.size(), NumeroCombinazioni);
    const auto righe = Righe(e);
    for (std::size_t i = 1; i < righe.size(); ++i) {
        // The error is signed, negative when the network falls below the target, so only
        // magnitudes can be compared.
        EXPECT_LE(std::abs(e.migliori[i - 1].errore), std::abs(e.migliori[i].errore)) << righe[i];
        // Compares each line with all the earlier ones, 45 pairs for ten lines. Only the formulas
        // must differ; two networks of equal value may both be listed.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(e.migliori[j].formula, e.migliori[i].formula);
    }
    // A second run must give the same lines in the same order, so ties need a fixed rule too.
    EXPECT_EQ(Righe(CercaCombinazioni(r)), righe);
}

TEST(Combinazioni, LeftOutValuesAreNotUsed) {
    const auto con = CercaCombinazioni(Richiesta("5K7", E12, 2, "1K", "4K7"));
    ASSERT_FALSE(con.migliori.empty());
    // Two exact pairs, 3.9 K + 1.8 K coming first for its smaller parts.
    EXPECT_EQ(TestoCombinazione(con.migliori[0]), "3.9 KW + 1.8 KW = 5.7 KW (esatto)");
    // The list is split at the space, while the comma is a decimal point: "1,5K" is one value, 1.5
    // K. Without 3.9 K the first exact pair is gone and 4.7 K + 1 K takes its place.
    const auto senza = CercaCombinazioni(Richiesta("5K7", E12, 2, "1K", "4K7", "3K9 1,5K"));
    ASSERT_FALSE(senza.migliori.empty());
    EXPECT_EQ(TestoCombinazione(senza.migliori[0]), "4.7 KW + 1 KW = 5.7 KW (esatto)");
    // Looks at every line and not just the best, as a left-out value could still turn up further
    // down.
    for (const Combinazione& c : senza.migliori) {
        EXPECT_EQ(c.formula.find("3.9 KW"), std::string::npos) << c.formula;
        EXPECT_EQ(c.formula.find("1.5 KW"), std::string::npos) << c.formula;
    }
}

struct Limite {
    std::string nome;
    std::string da;
    std::string a;
    std::string prima;
};
class LimiteTest : public testing::TestWithParam<Limite> {};

// Target, series and number of parts stay fixed, so only the two ends of the range decide the
// result.
TEST_P(LimiteTest, RangeEndsAreIncluded) {
    const auto e = CercaCombinazioni(Richiesta("220", E3, 2, GetParam().da, GetParam().a));
    ASSERT_EQ(e.rifiuto, "");
    ASSERT_FALSE(e.migliori.empty());
    EXPECT_EQ(TestoCombinazione(e.migliori[0]), GetParam().prima);
}

// The last two rows move an end just past 220. From 220.001 only 470 is left, and two in parallel
// give 235, 15 too many or +6.82%. Up to 219.999 only 100 is left, and two in series give 200, or
// -9.09%.
INSTANTIATE_TEST_SUITE_P(
    Combinazioni, LimiteTest,
    testing::Values(Limite{"InferioreCompreso", "220", "470", "220 W = 220 W (esatto)"},
                    Limite{"SuperioreCompreso", "100", "220", "220 W = 220 W (esatto)"},
                    Limite{"UnoSoloValore", "220", "220", "220 W = 220 W (esatto)"},
                    Limite{"InferioreAppenaSopra", "220.001", "470", "470 W \xE2\x88\xA5 470 W = 235 W (+6.82%)"},
                    Limite{"SuperioreAppenaSotto", "100", "219.999", "100 W + 100 W = 200 W (-9.09%)"}),
    NomeDelCaso());

struct Refusal {
    std::string nome;
    RichiestaCombinazioni richiesta;
    std::string perche;
    // The input held to blame. When the lower limit exceeds the upper one, or no part is left in
    // the range, it is the lower limit.
    CampoCombinazioni campo;
};
class RifiutoTest : public testing::TestWithParam<Refusal> {};

TEST_P(RifiutoTest, SaysWhyAndWhere) {
    const auto e = CercaCombinazioni(GetParam().richiesta);
    EXPECT_EQ(e.rifiuto, GetParam().perche);
    EXPECT_EQ(e.campo, GetParam().campo);
    // A refusal comes without any lines.
    EXPECT_TRUE(e.migliori.empty());
}

// The literals break after \xAB because a hex escape takes in every hex digit that follows: joined
// to "4K8" it would swallow the 4. In "4K7 4K8" the message names only the value at fault. A range
// with no values in it, 101 to 109 in E3, is worded differently from one whose values were all
// left out.
INSTANTIATE_TEST_SUITE_P(
    Combinazioni, RifiutoTest,
    testing::Values(
        Refusal{"ObiettivoIlleggibile", Richiesta("abc", E12, 2),
                "Obiettivo non leggibile: scrivi un valore come 4K7, 4.7K, 0,47 o 470R.", CampoCombinazioni::Obiettivo},
        Refusal{"ObiettivoVuoto", Richiesta("", E12, 2),
                "Obiettivo non leggibile: scrivi un valore come 4K7, 4.7K, 0,47 o 470R.", CampoCombinazioni::Obiettivo},
        Refusal{"ObiettivoZero", Richiesta("0", E12, 2), "L'obiettivo deve essere maggiore di zero.",
                CampoCombinazioni::Obiettivo},
        Refusal{"ObiettivoNegativo", Richiesta("-4K7", E12, 2), "L'obiettivo deve essere maggiore di zero.",
                CampoCombinazioni::Obiettivo},
        Refusal{"ObiettivoSubnormale", Richiesta("3.1E-310", E3, 4, "1", "1000K"),
                "L'obiettivo deve stare tra 1E-200 W e 1E200 W.", CampoCombinazioni::Obiettivo},
        Refusal{"ObiettivoEnorme", Richiesta("1E201", E3, 2), "L'obiettivo deve stare tra 1E-200 W e 1E200 W.",
                CampoCombinazioni::Obiettivo},
        Refusal{"DaIlleggibile", Richiesta("100", E12, 2, "1M2K"),
                "Limite inferiore non leggibile: scrivi un valore come 1, 4K7 o 10M.", CampoCombinazioni::Da},
        Refusal{"DaZero", Richiesta("100", E12, 2, "0"), "Il limite inferiore deve essere maggiore di zero.",
                CampoCombinazioni::Da},
        Refusal{"AIlleggibile", Richiesta("100", E12, 2, "1", "x"),
                "Limite superiore non leggibile: scrivi un valore come 1, 4K7 o 10M.", CampoCombinazioni::A},
        Refusal{"ANegativo", Richiesta("100", E12, 2, "1", "-1"), "Il limite superiore deve essere maggiore di zero.",
                CampoCombinazioni::A},
        Refusal{"DaSopraA", Richiesta("100", E12, 2, "10K", "1K"),
                "Il limite inferiore (10 KW) supera quello superiore (1 KW).", CampoCombinazioni::Da},
        Refusal{"DaSottoIlCodice", Richiesta("100", E12, 2, "0.01", "1K"),
                "Le parti vanno da 0.1 W a 100 GW, i valori che il codice a colori mostra.", CampoCombinazioni::Da},
        Refusal{"AOltreIlCodice", Richiesta("100", E12, 2, "1", "200G"),
                "Le parti vanno da 0.1 W a 100 GW, i valori che il codice a colori mostra.", CampoCombinazioni::A},
        Refusal{"EsclusoNonStandard", Richiesta("100", E12, 2, "1", "10M", "4K7 4K8"),
                "\xC2\xAB"
                "4K8\xC2\xBB non \xC3\xA8 un valore della serie E12: si escludono solo valori standard.",
                CampoCombinazioni::Escludi},
        Refusal{"EsclusoDiUnAltraSerie", Richiesta("100", E12, 2, "1", "10M", "4K75"),
                "\xC2\xAB"
                "4K75\xC2\xBB non \xC3\xA8 un valore della serie E12: si escludono solo valori standard.",
                CampoCombinazioni::Escludi},
        Refusal{"EsclusoIlleggibile", Richiesta("100", E12, 2, "1", "10M", "zz"),
                "\xC2\xAB"
                "zz\xC2\xBB non \xC3\xA8 un valore leggibile.",
                CampoCombinazioni::Escludi},
        Refusal{"NessunaParte", Richiesta("100", E3, 2, "101", "109"), "Nessun valore della serie E3 da 101 W a 109 W.",
                CampoCombinazioni::Da},
        Refusal{"TutteEscluse", Richiesta("100", E3, 2, "100", "220", "100 220"),
                "Nessun valore della serie E3 da 100 W a 220 W, tolti quelli esclusi.", CampoCombinazioni::Da}),
    NomeDelCaso());

TEST(Combinazioni, RangeAndColoursOfTheParts) {
    const auto e = CercaCombinazioni(Richiesta("4K7", E24, 2));
    ASSERT_FALSE(e.migliori.empty());
    // 5% either way of 4700: 4700 x 0.95 = 4465 and 4700 x 1.05 = 4935.
    EXPECT_EQ(TestoIntervallo(e.migliori[0], E24), "da 4.465 KW a 4.935 KW con parti al 5%");
    EXPECT_EQ(ColoriParte(4700, E24), "giallo, viola, rosso, oro");
    // E192 parts use three digits, so 4750 is 475 x 10 with brown as multiplier, followed by green
    // for 0.5%.
    EXPECT_EQ(ColoriParte(4750, E192), "giallo, viola, verde, marrone, verde");
    // E3 has no tolerance colour, so only three names come back.
    EXPECT_EQ(ColoriParte(220, E3), "rosso, rosso, marrone");
    // The five-band code has no values below 1 ohm.
    EXPECT_EQ(ColoriParte(0.47, E192), "");
}

// The argument is the index of the tolerance band, whose order does not follow the percentages: 0
// is 10%, 8 is 50% and 9 is 20%. An index of -1, no tolerance, gives -1, no series.
TEST(Combinazioni, SeriesOfTheMainWindowsTolerances) {
    EXPECT_EQ(SerieDellaToll(9), 1);  // 20%: E6
    EXPECT_EQ(SerieDellaToll(8), 0);  // 50%: E3
    EXPECT_EQ(SerieDellaToll(0), 2);  // 10%: E12
    EXPECT_EQ(SerieDellaToll(7), 6);  // 0.05%: E192
    EXPECT_EQ(SerieDellaToll(-1), -1);
}

TEST(Combinazioni, StopsWhenCancelled) {
    // Set before the search starts, so the result does not depend on timing. The search gets a
    // pointer to it, so it must outlive the call.
    std::atomic<bool> annulla{true};
    const auto e = CercaCombinazioni(Richiesta("3.1416K", E192, 4), &annulla);
    EXPECT_TRUE(e.annullata);
    // A cancelled search hands back no partial list.
    EXPECT_TRUE(e.migliori.empty());
}

// However far the target lies from every network, the nearest come first.
TEST(Combinazioni, FarTargetsStillRankByDistance) {
    // The largest target accepted. Near 1E200 neighbouring doubles are far more than 20 apart, so
    // subtracting 20 or 14.7 gives the same number, and both errors print as -100%. The order
    // expected below therefore cannot come from a plain difference in double.
    const auto grande = CercaCombinazioni(Richiesta("1E200", E3, 2, "1", "10"));
    ASSERT_EQ(grande.migliori.size(), 10U);
    EXPECT_EQ(TestoCombinazione(grande.migliori[0]), "10 W + 10 W = 20 W (-100%)");
    EXPECT_EQ(TestoCombinazione(grande.migliori[1]), "10 W + 4.7 W = 14.7 W (-100%)");
    const auto piccolo = CercaCombinazioni(Richiesta("1E-200", E3, 2, "1", "10"));
    ASSERT_EQ(piccolo.migliori.size(), 10U);
    // Two equal parts of the smallest value in parallel give the lowest reachable value, 0.5. Its
    // error is 0.5 / 1E-200 x 100 = 5E201 percent, still finite in a double.
    EXPECT_EQ(TestoCombinazione(piccolo.migliori[0]), "1 W \xE2\x88\xA5 1 W = 0.5 W (+5.00E+201%)");
}

TEST(Combinazioni, EveryLineShowsItsFormulasValue) {
    for (const char* obiettivo : {"1", "3.3", "47.5", "1K", "12345", "680K", "9.99M"}) {
        const auto e = CercaCombinazioni(Richiesta(obiettivo, E24, 3));
        for (const Combinazione& c : e.migliori) {
            const auto letta = LeggiRiga(TestoCombinazione(c));
            // Stops before an unreadable line is dereferenced.
            ASSERT_TRUE(letta) << TestoCombinazione(c);
            EXPECT_EQ(letta->parti, c.parti);
            // Rounding to six significant digits moves a value by at most half a unit in the last
            // one, which is 5e-6 of the value in the worst case, just above a power of ten.
            EXPECT_NEAR(static_cast<double>(letta->formula), letta->valore, letta->valore * 5e-6)
                << TestoCombinazione(c);
        }
    }
}

}  // namespace
}  // namespace tarvelo::test
