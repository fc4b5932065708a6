// SPDX-License-Identifier: GPL-2.0-or-later
// Bad inputs, each kept as a case: what the user sees after them, and that
// nothing breaks on the way.
#include <gtest/gtest.h>

#include "case_names.h"
#include "events.h"
#include "invariants.h"

namespace tarvelo::test {
namespace {

using Messaggi = std::vector<std::string>;

// One row: the events, then the messages they leave and the final text of the three fields.
struct CasoCattivo {
    const char* nome;
    const char* eventi;  // in the form LeggiEventi reads
    Messaggi messaggi;
    // Blank after a refused conversion, but a refused coefficient spin leaves the typed text:
    // "0.47" stays as it was.
    const char* value;
    // A conversion clears a tolerance it refuses, while steps and spins leave the text alone, as
    // the rows ending in "3" and "abc" show.
    const char* toll;
    const char* coeff;
};

class InputCattivi : public testing::TestWithParam<CasoCattivo> {};

// Applies the events one by one instead of running them all at once, so a broken invariant is
// caught at the event that caused it and not at the end of the sequence.
TEST_P(InputCattivi, AreHandledAndReported) {
    const auto& p = GetParam();
    Calcolo m;
    Invarianti inv;
    for (const Evento& e : LeggiEventi(p.eventi)) {
        Applica(m, e);
        // An empty text means that the invariants hold. ASSERT ends the row at the first breach,
        // since later results would only follow from it.
        ASSERT_EQ(inv.Verifica(m), "");
    }
    // Messages add up over the whole sequence: two failed conversions must leave the same text
    // twice.
    EXPECT_EQ(m.w.messages, p.messaggi);
    EXPECT_EQ(m.Valore(), p.value);
    EXPECT_EQ(m.Toll(), p.toll);
    EXPECT_EQ(m.CoeffT(), p.coeff);
}

// These lists serve the rows that expect one message or none; rows with two messages spell them
// out.
const Messaggi Valore{"Valore non valido!"};
const Messaggi Tolleranza{"Tolleranza non valida!"};
const Messaggi Coefficiente{"Coefficiente di temperatura non valido!"};
const Messaggi Nessuno{};

// A refused coefficient does not stop the value from converting: 4700 at 2% still becomes 4.64 KW
// (60 away, against 170 for 4.87) and at 1% 4.75 KW (50 away, against 60 for 4.64). A refused
// tolerance does stop it, and the value stays "4700" as typed. 1E308G reads as a finite number and
// overflows a double only when G multiplies it, so it tests a different step from 9E999.
INSTANTIATE_TEST_SUITE_P(
    Casi, InputCattivi,
    testing::Values(
        CasoCattivo{"LettersAndAToleranceNoneOfTheTen", "vabc\nt3\nB", {"Valore non valido!", "Tolleranza non valida!"}, "", "", ""},
        CasoCattivo{"KiloBeforeMegaLeavesNoNumber", "v1M2K\nt5%\nB", Valore, "", "5%", ""},
        CasoCattivo{"BeyondADouble", "v9E999\nt5%\nB", Valore, "", "5%", ""},
        CasoCattivo{"BeyondADoubleOnceMultiplied", "v1E308G\nt1%\nB", Valore, "", "1%", ""},
        CasoCattivo{"EmptyValue", "v\nt5%\nB", Valore, "", "5%", ""},
        CasoCattivo{"LonePointIsZero", "v.\nt5%\nB", Valore, "", "5%", ""},
        CasoCattivo{"NegativeAtFourBands", "v-47\nt10%\nB", Valore, "", "10%", ""},
        CasoCattivo{"NegativeAtFiveBands", "v-47\nt1%\nB", Valore, "", "1%", ""},
        CasoCattivo{"TooSmallForTheCode", "v0.01\nt10%\nB", Valore, "", "10%", ""},
        CasoCattivo{"HundredGigaOrMore", "v99G\nt1%\nB", Valore, "", "1%", ""},
        CasoCattivo{"SlashInTolerance", "v4700\nt1/2\nB", Tolleranza, "4700", "", ""},
        CasoCattivo{"ToleranceBeyondADouble", "v4700\nt9E999\nB", Tolleranza, "4700", "", ""},
        CasoCattivo{"CoefficientNoneOfTheEight", "v4700\nt2%\nc30\nB", Coefficiente, "4.64 KW", "2%", ""},
        CasoCattivo{"CoefficientInCapitals", "v4700\nt1%\nc50PPM\nB", Coefficiente, "4.75 KW", "1%", ""},
        CasoCattivo{"CoefficientBeyondSixteenBits", "v4700\nt1%\nc40000\nB", Coefficiente, "4.75 KW", "1%", ""},
        CasoCattivo{"CoefficientAtFourBandsIsDropped", "v4700\nt5%\nc30\nB", Nessuno, "4.7 KW", "5%", ""},
        CasoCattivo{"TypedMinusOneIsNone", "v4700\nt1%\nc-1\nB", Nessuno, "4.75 KW", "1%", "-1"},
        CasoCattivo{"TwiceWithAutomaticRecalculation", "Rvabc\nE", {"Valore non valido!", "Valore non valido!"}, "", "20%", ""},
        CasoCattivo{"NextFromNothing", "v\nN", Nessuno, "", "20%", ""},
        CasoCattivo{"PreviousFromNothing", "v\nt1%\nP", Nessuno, "976 MW", "1%", ""},
        CasoCattivo{"StepsWithAToleranceNoneOfTheTen", "v4.75 KW\nt3\nNP", Nessuno, "1.00 KW", "3", ""},
        CasoCattivo{"ToleranceSpinWithNothingToSnap", "v\nD", Nessuno, "", "10%", ""},
        CasoCattivo{"CoefficientSpinWithAnUnreadableTolerance", "v4700\ntabc\nd", Nessuno, "4700", "abc", "200ppm"},
        CasoCattivo{"CoefficientSpinBelowOneOhm", "v0.47\nd", Valore, "0.47", "20%", ""},
        CasoCattivo{"ToleranceSpinBelowOneOhm", "v0,47\nUU", Valore, "0.47 W", "50%", ""},
        // The restart above the range keeps the place the step reached (1), so
        // the step back from 1 ohm lands on the first value of the top decade.
        CasoCattivo{"HugeValueSteps", "v1E300\nt1%\nNP", Nessuno, "1.00 GW", "1%", ""},
        CasoCattivo{"LongestText", "v1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111"
                                   "1111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111111"
                                   "1111111111111111111111111111111111111111111111111111111\nt5%\nB",
                    Valore, "", "5%", ""}),
    NomeDelCaso{});

}  // namespace
}  // namespace tarvelo::test
