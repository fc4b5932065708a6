// SPDX-License-Identifier: GPL-2.0-or-later
// Each band's colour and meaning in words, as its tooltip's second line says
// them, and the whole resistor in one line, as it is copied.
#include <gtest/gtest.h>

#include "band_description.h"
#include "case_names.h"
#include "events.h"

namespace tarvelo::test {
namespace {

struct CasoDescrizione {
    const char* nome;
    const char* eventi;                  // in the form LeggiEventi reads, from the opening state
    std::array<const char*, 6> righe;    // Banda1..Banda6
};

class Descrizioni : public testing::TestWithParam<CasoDescrizione> {};

TEST_P(Descrizioni, NameTheColourAndItsMeaning) {
    const auto& p = GetParam();
    Calcolo m;
    Esegui(m, p.eventi);
    for (int b = 0; b < NumeroBande; ++b) {
        EXPECT_EQ(DescriviBanda(m.s(), static_cast<Band>(b)), p.righe[static_cast<std::size_t>(b)]) << "Banda" << b + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Descrizioni,
    testing::Values(
        CasoDescrizione{"AtStart", "",
                        {"marrone — 1", "nero — 0", "oro — ×0.1", "assente", "assente — 20%", "assente"}},
        CasoDescrizione{"FourBands", "v4700\nt5%\nB",
                        {"giallo — 4", "viola — 7", "rosso — ×100", "assente", "oro — 5%", "assente"}},
        CasoDescrizione{"SilverMultiplierAndTolerance", "v0.47\nt10%\nB",
                        {"giallo — 4", "viola — 7", "argento — ×0.01", "assente", "argento — 10%", "assente"}},
        CasoDescrizione{"FiftyPercentHasNoBand", "v47\nt50%\nB",
                        {"giallo — 4", "viola — 7", "nero — ×1", "assente", "assente — 50%", "assente"}},
        CasoDescrizione{"FiveBandsWithCoefficient", "v10K\nt1%\nc50\nB",
                        {"marrone — 1", "nero — 0", "nero — 0", "rosso — ×100", "marrone — 1%", "rosso — 50 ppm"}},
        CasoDescrizione{"LargestMultiplier", "v97G\nt1%\nB",
                        {"bianco — 9", "viola — 7", "blu — 6", "grigio — ×100000000", "marrone — 1%", "assente"}},
        CasoDescrizione{"TwoHundredPpm", "v4700\nt1%\nc200\nB",
                        {"giallo — 4", "viola — 7", "verde — 5", "marrone — ×10", "marrone — 1%", "nero — 200 ppm"}},
        CasoDescrizione{"FifteenPpmIsOrange", "v4700\nt1%\nc15\nB",
                        {"giallo — 4", "viola — 7", "verde — 5", "marrone — ×10", "marrone — 1%", "arancione — 15 ppm"}},
        // A coefficient outside the table is dropped: band 6 goes.
        CasoDescrizione{"UnknownCoefficient", "v4700\nt1%\nc30\nB",
                        {"giallo — 4", "viola — 7", "verde — 5", "marrone — ×10", "marrone — 1%", "assente"}},
        CasoDescrizione{"BandPressesFromTheStart", "1l3r5l",
                        {"rosso — 2", "nero — 0", "argento — ×0.01", "assente", "argento — 10%", "assente"}}),
    NomeDelCaso{});

struct CasoRiga {
    const char* nome;
    const char* eventi;
    const char* riga;
};

class RigheResistore : public testing::TestWithParam<CasoRiga> {};

TEST_P(RigheResistore, ValueToleranceCoefficientThenTheColoursInOrder) {
    const auto& p = GetParam();
    Calcolo m;
    Esegui(m, p.eventi);
    EXPECT_EQ(DescriviResistore(m.s()), p.riga);
}

INSTANTIATE_TEST_SUITE_P(Casi, RigheResistore,
                         testing::Values(
                             // The body shows through the 20% band: three colours.
                             CasoRiga{"AtStart", "", "1.0 Ω 20% — marrone nero oro"},
                             CasoRiga{"FourBands", "v4700\nt5%\nB", "4.7 KΩ 5% — giallo viola rosso oro"},
                             CasoRiga{"BelowOneOhm", "v0.47\nt10%\nB", "0.47 Ω 10% — giallo viola argento argento"},
                             CasoRiga{"FiftyPercentHasNoBand", "v47\nt50%\nB", "47 Ω 50% — giallo viola nero"},
                             CasoRiga{"FiveBandsWithCoefficient", "v10K\nt1%\nc50\nB",
                                      "10.0 KΩ 1% 50 ppm — marrone nero nero rosso marrone rosso"},
                             CasoRiga{"Gigaohms", "v97G\nt1%\nB", "97.6 GΩ 1% — bianco viola blu grigio marrone"},
                             CasoRiga{"FifteenPpm", "v4700\nt1%\nc15\nB",
                                      "4.75 KΩ 1% 15 ppm — giallo viola verde marrone marrone arancione"},
                             // Bands set by hand, not a standard value: the line is what they show.
                             CasoRiga{"BandPressesFromTheStart", "1l3r5l", "0.20 Ω 10% — rosso nero argento argento"},
                             CasoRiga{"MegaohmsByHand", "3l3l3l3l3l3l3l3l3l3l3l3l3l3l3l3l",
                                      "1.0 MΩ 20% — marrone nero verde"}),
                         NomeDelCaso{});

}  // namespace
}  // namespace tarvelo::test
