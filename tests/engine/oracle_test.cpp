// SPDX-License-Identifier: GPL-2.0-or-later
// The checks' own answers: their reading agrees with the texts they make, their
// search and steps give the worked examples, and they see a wrong screen.
#include <gtest/gtest.h>

#include "case_names.h"
#include "events.h"
#include "known_texts.h"
#include "numeric_checks.h"
#include "oracle.h"
#include "oracle_tables.h"
#include "tool_checks.h"

namespace tarvelo::test {
namespace {

using namespace oracolo;

// Goes through each pairing of the two arguments in these ranges, so a failure repeats exactly.
// The outcome is compared first, because the number means something only when the text was read.
TEST(Oracolo, ReadsEveryMadeTextAsTheNumberItWasMadeFrom) {
    for (unsigned numero = 0; numero < 1024; ++numero) {
        for (unsigned forma = 0; forma < 256; ++forma) {
            const TestoNoto t = ValoreNoto(static_cast<std::uint16_t>(numero), static_cast<std::uint8_t>(forma));
            const Lettura l = LeggiResistenza(t.testo);
            ASSERT_EQ(l.esito, t.lettura.esito) << t.testo;
            if (l.Letto()) {
                // Compared as written text, which holds sign, digits and exponent, so a failure
                // shows both numbers in readable form.
                ASSERT_EQ(Scrivi(l.numero), Scrivi(t.lettura.numero)) << t.testo;
            }
        }
    }
}

// Every number the fuzzer and the soak make, in every decade they use.
TEST(ControlliStrumenti, AgreeWithTheSmdCodesOnEveryKnownNumber) {
    for (unsigned numero = 0; numero < 1024; ++numero) {
        for (unsigned decade = 0; decade < 16; ++decade) {
            const TestoNoto t = ValoreNoto(static_cast<std::uint16_t>(numero), static_cast<std::uint8_t>(decade));
            // The check functions return an empty string for agreement and a description
            // otherwise, so comparing with "" prints what went wrong.
            ASSERT_EQ(ControllaSMD(t.lettura.numero), "");
        }
    }
}

// One counter drives both the search parameters and the number searched for; the factor 7 spreads
// the numbers, and the largest, 255 x 7 = 1785, fits in 16 bits.
TEST(ControlliStrumenti, AgreeWithTheCombinationsForEverySearchTheyAskFor) {
    for (unsigned parametri = 0; parametri < 256; ++parametri) {
        const TestoNoto t =
            ValoreNoto(static_cast<std::uint16_t>(parametri * 7), static_cast<std::uint8_t>(parametri % 16));
        ASSERT_EQ(ControllaCombinazioni(t.lettura.numero, static_cast<std::uint8_t>(parametri)), "");
    }
}

// The tolerance is an index into oracolo::Tolleranze, not a percentage: 0 is 10% with E12, 3 is 1%
// with E96, 8 is 50% with E3.
struct CasoVicino {
    const char* nome;
    const char* valore;
    int toll;
    const char* testo;  // as the five- or four-band code writes it
};

class Vicini : public testing::TestWithParam<CasoVicino> {};

TEST_P(Vicini, AreTheWorkedExamples) {
    const auto& p = GetParam();
    const auto v = Vicino(LeggiResistenza(p.valore).numero, p.toll);
    // Vicino gives nothing for zero or less, so this must stop the test before the value is
    // dereferenced.
    ASSERT_TRUE(v);
    // Indexes 2 to 7 are the tolerances below 5%, whose five-band code shows three digits; the
    // others show two.
    EXPECT_EQ(Formatta(*v, p.toll >= 2 && p.toll <= 7), p.testo);
}

// The WholeValue cases fail if the value is cut to three digits before the search. 4696 lies above
// 4695, the middle of 4640 and 4750, and goes up, while 469 would fall below 469.5 and go down. In
// the same way 9885 passes 9880, the middle of 9760 and 10000. In E12, 910 is exactly halfway
// between 820 and 1000 and stays in its decade.
INSTANTIATE_TEST_SUITE_P(Casi, Vicini,
                         testing::Values(CasoVicino{"PlainNearest", "4800", 0, "4.7 KW"},
                                         CasoVicino{"HalfwayGoesUp", "200", 0, "220 W"},
                                         CasoVicino{"HalfwayToNextDecadeStays", "910", 0, "820 W"},
                                         CasoVicino{"ThreeBandHalfwayStays", "735", 8, "470 W"},
                                         CasoVicino{"NextDecade", "960", 0, "1.0 KW"},
                                         CasoVicino{"WholeValueNotThreeDigits", "1029", 2, "1.05 KW"},
                                         CasoVicino{"WholeValueHalfway", "1025", 2, "1.05 KW"},
                                         CasoVicino{"WholeValueNextDecade", "9885", 3, "10.0 KW"},
                                         CasoVicino{"WholeValueUp", "4696", 3, "4.75 KW"},
                                         CasoVicino{"BelowOneOhm", "0.47", 1, "0.47 W"},
                                         CasoVicino{"TopOfTheCode", "97.6G", 3, "97.6 GW"}),
                         NomeDelCaso{});

TEST(Oracolo, StepsThroughTheWholeRangeAndWraps) {
    const auto e12 = Gamma(0);
    // Two-digit values start at 0.10 ohm and end in the hundreds of megohms, which makes ten
    // decades of twelve entries. The three-digit ones start a decade higher, at 1.00 ohm.
    ASSERT_EQ(e12.size(), 10u * 12u);
    EXPECT_EQ(Formatta(e12.front(), false), "0.10 W");
    EXPECT_EQ(Formatta(e12.back(), false), "820 MW");
    const auto e96 = Gamma(3);
    EXPECT_EQ(Formatta(e96.front(), true), "1.00 W");
    EXPECT_EQ(Formatta(e96.back(), true), "976 MW");

    // The engine only sets up the screen here; the step is the one the oracle foresees, passed in
    // as p. A "?" comes back when it foresees nothing for the Value text.
    const auto passo = [](const char* eventi, Previsione (*p)(const Schermo&)) {
        Calcolo m;
        Esegui(m, eventi);
        const Previsione r = p({m.s(), {m.Valore(), m.Toll(), m.CoeffT()}});
        return r.testi[0].value_or("?");
    };
    EXPECT_EQ(passo("v976M\nt1%\nB", Successivo), "1.00 W");
    EXPECT_EQ(passo("v1\nt1%\nB", Precedente), "976 MW");
    EXPECT_EQ(passo("v0.1\nt10%\nB", Precedente), "820 MW");
    // With no events the step leaves from the starting bands, 1 ohm at 20%, whose E6 neighbours
    // are 1.5 and 0.68.
    EXPECT_EQ(passo("", Successivo), "1.5 W");
    EXPECT_EQ(passo("", Precedente), "0.68 W");
}

TEST(Oracolo, NamesEachBandAsItsIndexSays) {
    BandState s;
    EXPECT_EQ(Descrizioni(s), (std::array<std::string, 6>{"marrone — 1", "nero — 0", "oro — ×0.1", "assente",
                                                          "assente — 20%", "assente"}));
    // Index 8 is grey with power 8, hence the multiplier 100000000. Index 4 of the coefficients is
    // 25 ppm, because that table puts 15 ppm before it.
    s.IdxBanda4 = 8;
    s.IdxBanda5 = 3;
    s.IdxBanda6 = 4;
    EXPECT_EQ(Descrizioni(s)[3], "grigio — ×100000000");
    EXPECT_EQ(Descrizioni(s)[5], "giallo — 25 ppm");
}

// The limit a refusal names is the one enforced: that value converts, the
// standard value past it is refused with that reason.
TEST(ControlliNumerici, FindTheLimitsNamedEnforced) {
    for (int idx = 0; idx < 10; ++idx) {
        const auto gamma = Gamma(idx);
        const bool tre = idx >= 2 && idx <= 7;
        // Conversion reaches further up than the steps, which end at decade 8: with E12 the
        // highest value is 82 GW, and 100 GW is the first one past it.
        const Standard piuAlto{gamma.back().mantissa, 10, gamma.back().posto};
        const Standard oltre{100, 11, 0};
        const Standard piuBasso{100, tre ? 0 : -1, 0};
        // The last entry of the series one decade below the lowest value: 0.976 ohm under 1.00 for
        // E96, 0.082 under 0.10 for E12.
        const Standard sotto{gamma.back().mantissa, tre ? -1 : -2, gamma.back().posto};
        for (const auto& [valore, rifiutato] :
             {std::pair{piuAlto, false}, std::pair{oltre, true}, std::pair{piuBasso, false}, std::pair{sotto, true}}) {
            Calcolo m;
            Esegui(m, "v" + Fisso(Numero::Di(static_cast<unsigned>(valore.mantissa), valore.decade - 2)) + "\nt" +
                          std::string(Tolleranze[static_cast<std::size_t>(idx)].testo) + "\nB");
            EXPECT_EQ(m.w.messages.size(), rifiutato ? 1u : 0u) << idx << " " << Formatta(valore, tre);
            if (rifiutato && !m.w.details.empty()) {
                // Of the two refused values only the upper one has a decade above zero, so the
                // sign tells which limit the reason must name.
                const Standard limite = valore.decade > 0 ? piuAlto : piuBasso;
                std::string nome = Formatta(limite, tre);
                // The reason is searched for the limit without the padding blank of texts such as
                // " 82 GW", and with a real ohm sign, two bytes in UTF-8, in place of the final W.
                nome = nome.substr(nome.find_first_not_of(' '));
                nome.replace(nome.size() - 1, 1, "\xCE\xA9");
                EXPECT_NE(m.w.details[0].find(nome), std::string::npos) << m.w.details[0] << " / " << nome;
            }
        }
    }
}

// A step from a value text that does not read as a number: the next step
// changes nothing, the previous one goes to the top of the range.
TEST(ControlliNumerici, KnowTheStepsFromAnUnreadableValue) {
    Calcolo m;
    ControlliNumerici numeri;
    for (const Evento& e : LeggiEventi(std::string_view("v.10.W\n3\nNP"))) {
        // Prima has to see the screen before the event and Dopo after it. The messages are cleared
        // each time so that the next check meets only those of its own event.
        numeri.Prima(m, e);
        Applica(m, e);
        EXPECT_EQ(numeri.Dopo(m), "");
        m.w.messages.clear();
        m.w.details.clear();
    }
    // 680 is the last entry of E6, the series of 20%, so this is the top of its range.
    EXPECT_EQ(m.Valore(), "680 MW");
}

TEST(ControlliNumerici, SeeAScreenOtherThanForeseen) {
    Calcolo m;
    ControlliNumerici numeri;
    Esegui(m, "v4700\nt1%\n");
    const Evento converti{TipoEvento::ValoreAColori, {}};
    numeri.Prima(m, converti);
    Applica(m, converti);
    // At 1%, 4700 lies above 4695, the middle of its E96 neighbours, so 4.75 KW is foreseen.
    // Writing the lower neighbour after the event gives a plausible but wrong text that the check
    // must notice.
    m.w.Text(Edit::Value) = "4.64 KW";
    EXPECT_NE(numeri.Dopo(m), "");
}

}  // namespace
}  // namespace tarvelo::test
