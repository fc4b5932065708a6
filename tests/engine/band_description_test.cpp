// SPDX-License-Identifier: GPL-2.0-or-later
// Each band's colour and meaning in words, as its tooltip's second line says them.
#include <gtest/gtest.h>

#include "band_description.h"
#include "case_names.h"
#include "events.h"

namespace tarvelo::test {
namespace {

// Checks the words DescriviBanda gives for the six bands in a state reached by user events. Each
// case starts from a fresh Calcolo, replays its event string through Esegui and compares the six
// answers in band order. Text events only fill the edit fields, so a case that types a value must
// also send B to convert it before the bands change.
struct CasoDescrizione {
    const char* nome;
    const char* eventi;                  // in the form LeggiEventi reads, from the opening state
    // A missing band reads "assente", but band 5 still states its tolerance, since 20% and 50%
    // have no colour of their own.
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

// "v4700\nt5%\nB" types two texts, each ended by its newline, and converts them: 47 x 100 with
// band 4 absent. "1l3r5l" is three presses: band 1 goes from 1 to 2, band 3 from gold down to
// silver, band 5 from 20% to 10%. Band 3 is worded by its role, so black is "×1" in a four-band
// code and "0" in a five-band one.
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

}  // namespace
}  // namespace tarvelo::test
