// SPDX-License-Identifier: GPL-2.0-or-later
// The two options and leaving an edit: when a typed value is converted, and
// when it is left alone for the user to go on typing.
#include <gtest/gtest.h>

#include "case_names.h"
#include "events.h"

namespace tarvelo::test {
namespace {

struct CasoOpzioni {
    const char* nome;
    const char* eventi;  // in the form LeggiEventi reads
    const char* value;
    const char* bande;
    bool soloStandard;
    bool ricalcoloAuto;
};

class Opzioni : public testing::TestWithParam<CasoOpzioni> {};

TEST_P(Opzioni, ConvertOnlyWhenTheUserAskedFor) {
    const auto& p = GetParam();
    Calcolo m;
    Esegui(m, p.eventi);
    EXPECT_EQ(m.Valore(), p.value);
    EXPECT_EQ(m.Bande(), p.bande);
    EXPECT_EQ(m.s().SoloStandard, p.soloStandard);
    EXPECT_EQ(m.s().RicalcoloAuto, p.ricalcoloAuto);
    EXPECT_TRUE(m.w.messages.empty());
}

constexpr const char* Iniziali = "scuro nero oro - - -";
constexpr const char* Quattromilasettecento = "giallo viola rosso - oro -";

INSTANTIATE_TEST_SUITE_P(
    Casi, Opzioni,
    testing::Values(
        CasoOpzioni{"LeavingAnEditKeepsTheTypedText", "v4700\nt5%\nX", "4700", Iniziali, true, false},
        CasoOpzioni{"LeavingAnEditConvertsWhenAutomatic", "Rv4700\nt5%\nX", "4.7 KW", Quattromilasettecento, true, true},
        CasoOpzioni{"AutomaticTwiceIsOffAgain", "RRv4700\nt5%\nX", "4700", Iniziali, true, false},
        CasoOpzioni{"EnterConvertsEitherWay", "v4700\nt5%\nE", "4.7 KW", Quattromilasettecento, true, false},
        CasoOpzioni{"AutomaticOnlyFlips", "v4700\nt5%\nR", "4700", Iniziali, true, true},
        // Typed values always go to the series; the option only rules colours to value.
        CasoOpzioni{"StandardOffStillConvertsTheTypedValue", "v4800\nt1%\nS", "4.75 KW",
                    "giallo viola verde marrone marrone -", false, false},
        CasoOpzioni{"StandardBackOnConvertsAgain", "v4800\nt1%\nSS", "4.75 KW", "giallo viola verde marrone marrone -",
                    true, false}),
    NomeDelCaso{});

}  // namespace
}  // namespace tarvelo::test
