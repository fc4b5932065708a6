// SPDX-License-Identifier: GPL-2.0-or-later
// A value given from another window: written into Value and Toll and
// converted there as "Valore => Colori" converts, refusals and all.
#include <gtest/gtest.h>

#include "case_names.h"
#include "events.h"
#include "smd_code.h"
#include "smd_text.h"

namespace tarvelo::test {
namespace {

struct CasoMostra {
    const char* nome;
    const char* prima;   // events before, in the form LeggiEventi reads
    const char* codice;  // the SMD code whose value is shown
    const char* value;
    const char* toll;
    const char* bande;
    std::vector<std::string> messaggi;
};

class MostraSulResistore : public testing::TestWithParam<CasoMostra> {};

TEST_P(MostraSulResistore, ConvertsAsValoreAColori) {
    const auto& p = GetParam();
    Calcolo m;
    Esegui(m, p.prima);
    const LetturaSMD l = LeggiCodiceSMD(p.codice);
    ASSERT_TRUE(l.codice);
    m.c.MostraValore(TestoValoreSMD(*l.codice), TolleranzaSMD(l.codice->tipo));
    EXPECT_EQ(m.Valore(), p.value);
    EXPECT_EQ(m.w.Text(Edit::Toll), p.toll);
    EXPECT_EQ(m.Bande(), p.bande);
    EXPECT_EQ(m.w.messages, p.messaggi);
    EXPECT_EQ(m.c.ValoreMostrato(), m.Valore());
}

INSTANTIATE_TEST_SUITE_P(
    Casi, MostraSulResistore,
    testing::Values(
        CasoMostra{"ThreeDigitsAtFivePercent", "", "472", "4.7 KW", "5%", "giallo viola rosso - oro -", {}},
        CasoMostra{"FourDigitsAtOnePercent", "", "4992", "49.9 KW", "1%", "giallo bianco bianco rosso marrone -", {}},
        CasoMostra{"EiaAtOnePercent", "", "68C", "49.9 KW", "1%", "giallo bianco bianco rosso marrone -", {}},
        // The coefficient typed in the main window still counts below 5%.
        CasoMostra{"CoefficientKept", "c50\n", "01C", "10.0 KW", "1%", "marrone nero nero rosso marrone rosso", {}},
        CasoMostra{"CoefficientRefused",
                   "c30\n",
                   "01C",
                   "10.0 KW",
                   "1%",
                   "marrone nero nero rosso marrone -",
                   {"Coefficiente di temperatura non valido!"}},
        // Below what the four-band code shows: the main window's refusal.
        CasoMostra{"BelowTheColourCode", "", "R05", "", "5%", "scuro nero oro - oro -", {"Valore non valido!"}},
        // Below 1 ohm at 1% the five-band code has nothing to show, as for a typed value.
        CasoMostra{"BelowTheFiveBandCode", "", "R470", "", "1%", "scuro nero oro - marrone -", {"Valore non valido!"}}),
    NomeDelCaso{});

}  // namespace
}  // namespace tarvelo::test
