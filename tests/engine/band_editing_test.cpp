// SPDX-License-Identifier: GPL-2.0-or-later
// Presses on the bands: each band's cycle and the rules between bands.
#include <gtest/gtest.h>

#include "case_names.h"

#include "band_editing.h"
#include "fake_window.h"

namespace tarvelo::test {
namespace {

constexpr auto L = MouseButton::Left;
constexpr auto R = MouseButton::Right;
constexpr auto M = MouseButton::Middle;

struct Pressione {
    Band banda;
    MouseButton tasto;
};

struct CasoBande {
    const char* nome;
    std::vector<Pressione> pressioni;
    const char* bande;
    const char* indici;
};

class PressioniTest : public testing::TestWithParam<CasoBande> {};

TEST_P(PressioniTest, FromTheInitialState) {
    Motore m;
    for (const auto& p : GetParam().pressioni) BandaMouseDown(m.s, m.w, p.banda, p.tasto);
    EXPECT_EQ(m.Bande(), GetParam().bande);
    EXPECT_EQ(m.Indici(), GetParam().indici);
    // With automatic recalculation off no text changes.
    EXPECT_EQ(m.Valore(), "1.0 W");
    EXPECT_EQ(m.Toll(), "20%");
    EXPECT_EQ(m.CoeffT(), "");
}

using B = Band;

INSTANTIATE_TEST_SUITE_P(
    Casi, PressioniTest,
    testing::Values(
        CasoBande{"Band1LeftReplacesDesignColour", {{B::Banda1, L}}, "rosso nero oro - - -", "2 0 11 12 9 8"},
        CasoBande{"Band1RightGivesWhite", {{B::Banda1, R}}, "bianco nero oro - - -", "9 0 11 12 9 8"},
        CasoBande{"Band1NeverBlack", std::vector<Pressione>(9, {B::Banda1, L}), "marrone nero oro - - -",
                  "1 0 11 12 9 8"},
        CasoBande{"Band2DoubleClickIsTwoSteps", {{B::Banda2, L}, {B::Banda2, L}}, "scuro rosso oro - - -",
                  "1 2 11 12 9 8"},
        CasoBande{"Band2RightWraps", {{B::Banda2, R}}, "scuro bianco oro - - -", "1 9 11 12 9 8"},
        CasoBande{"Band3LeftFromGold", {{B::Banda3, L}}, "scuro nero nero - - -", "1 0 0 12 9 8"},
        CasoBande{"Band3RightFromGold", {{B::Banda3, R}}, "scuro nero argento - - -", "1 0 10 12 9 8"},
        CasoBande{"Band3RightSkipsGreyAndWhite", {{B::Banda3, R}, {B::Banda3, R}}, "scuro nero viola - - -",
                  "1 0 7 12 9 8"},
        CasoBande{"Band3LeftSkipsGreyAndWhite", std::vector<Pressione>(9, {B::Banda3, L}), "scuro nero argento - - -",
                  "1 0 10 12 9 8"},
        CasoBande{"Band4LeftAppearsBlack", {{B::Banda4, L}}, "scuro nero nero nero rosso -", "1 0 0 0 2 8"},
        CasoBande{"Band4RightIsGold", {{B::Banda4, R}}, "scuro nero nero oro rosso -", "1 0 0 11 2 8"},
        CasoBande{"Band4AwayGivesGoldTolerance", {{B::Banda4, R}, {B::Banda4, L}}, "scuro nero nero - oro -",
                  "1 0 0 12 1 8"},
        CasoBande{"Band3IsADigitWithBand4", {{B::Banda4, L}, {B::Banda3, R}}, "scuro nero bianco nero rosso -",
                  "1 0 9 0 2 8"},
        CasoBande{"Band3HeldAsDigitMovesOn", {{B::Banda4, L}, {B::Banda3, R}, {B::Banda4, R}, {B::Banda3, L}},
                  "scuro nero argento - oro -", "1 0 10 12 1 8"},
        CasoBande{"Band5LeftFromTwentyIsSilver", {{B::Banda5, L}}, "scuro nero oro - argento -", "1 0 11 12 0 8"},
        CasoBande{"Band5RightFromTwentyIsFifty", {{B::Banda5, R}}, "scuro nero oro - - -", "1 0 11 12 8 8"},
        CasoBande{"Band5RedBringsBand4", {{B::Banda5, L}, {B::Banda5, L}, {B::Banda5, L}},
                  "scuro nero nero nero rosso -", "1 0 0 0 2 8"},
        CasoBande{"Band6LeftBringsTheFiveBandCode", {{B::Banda6, L}}, "scuro nero nero nero rosso nero",
                  "1 0 0 0 2 0"},
        CasoBande{"Band6RightIsWhite", {{B::Banda6, R}}, "scuro nero nero nero rosso bianco", "1 0 0 0 2 7"},
        CasoBande{"Band6AwayAgain", {{B::Banda6, R}, {B::Banda6, L}}, "scuro nero nero nero rosso -", "1 0 0 0 2 8"},
        CasoBande{"Band5ToGoldRemovesBands4And6", {{B::Banda6, L}, {B::Banda5, R}}, "scuro nero nero - oro -",
                  "1 0 0 12 1 8"},
        CasoBande{"Band6KeepsAFiveBandTolerance",
                  {{B::Banda5, R}, {B::Banda5, R}, {B::Banda6, L}},  // 0.05%, grey
                  "scuro nero nero nero grigio nero", "1 0 0 0 7 0"},
        CasoBande{"MiddleChangesNoIndex", {{B::Banda1, M}, {B::Banda2, M}, {B::Banda3, M}},
                  "marrone nero oro - - -", "1 0 11 12 9 8"},
        CasoBande{"MiddleOnBand5AppliesTheRules", {{B::Banda4, L}, {B::Banda5, M}}, "scuro nero nero nero rosso -",
                  "1 0 0 0 2 8"},
        // The gold is given to an absent band, whose dotted outline stays.
        CasoBande{"MiddleOnBand4WithoutBand4", {{B::Banda4, M}}, "scuro nero oro - ~oro -", "1 0 11 12 1 8"}),
    NomeDelCaso{});

TEST(Banda5MouseDown, FullCycleForwards) {
    Motore m;
    std::vector<int> visti;
    for (int i = 0; i < 10; ++i) {
        Banda5MouseDown(m.s, m.w, L);
        visti.push_back(m.s.IdxBanda5);
    }
    EXPECT_EQ(visti, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(m.Bande(), "scuro nero nero - - -");
}

TEST(Banda4MouseDown, SetsTheColourOfAnAbsentBandAndThenItsLook) {
    Motore m;
    Banda4MouseDown(m.s, m.w, L);
    EXPECT_EQ(std::vector<std::string>(m.w.calls.begin(), m.w.calls.begin() + 2),
              (std::vector<std::string>{"SetBandPresent Banda4", "SetBandColour Banda4 nero"}));
}

TEST(Banda6MouseDown, StepsFromTheIndexesAConversionLeaves) {
    Motore m;
    m.s.IdxBanda6 = -2;
    Banda6MouseDown(m.s, m.w, L);
    EXPECT_EQ(m.s.IdxBanda6, -1);
    EXPECT_EQ(m.Bande(), "scuro nero oro - - -");  // drawn as no band
    Banda6MouseDown(m.s, m.w, L);
    EXPECT_EQ(m.s.IdxBanda6, 0);
    m.s.IdxBanda6 = -1;
    Banda6MouseDown(m.s, m.w, R);
    EXPECT_EQ(m.s.IdxBanda6, 8);
    m.s.IdxBanda6 = -2;
    Banda6MouseDown(m.s, m.w, R);
    EXPECT_EQ(m.s.IdxBanda6, 8);
}

TEST(BandPresses, RecalculateWhenAutomatic) {
    Motore m;
    m.s.RicalcoloAuto = true;
    m.s.SoloStandard = false;
    Banda6MouseDown(m.s, m.w, L);  // 1, 0, 0, x1: 100 ohms
    EXPECT_EQ(m.Valore(), "100 W");
    EXPECT_EQ(m.Toll(), "2%");
    EXPECT_EQ(m.CoeffT(), "200ppm");
    EXPECT_EQ(m.s.IdxToll, 2);
    EXPECT_EQ(m.s.IdxCoeffT, 0);
}

TEST(BandPresses, WithBothOptionsTheBandsSnapToAStandardValue) {
    Motore m;
    m.s.RicalcoloAuto = true;
    Banda2MouseDown(m.s, m.w, L);  // 1.1 ohm is not in E6: back to 1.0
    EXPECT_EQ(m.Indici(), "1 0 11 12 9 8");
    EXPECT_EQ(m.Valore(), "1.0 W");
    Banda2MouseDown(m.s, m.w, L);
    Banda2MouseDown(m.s, m.w, L);
    Banda2MouseDown(m.s, m.w, L);
    Banda2MouseDown(m.s, m.w, L);  // each press snaps back: still 1.0
    EXPECT_EQ(m.Valore(), "1.0 W");
    Banda1MouseDown(m.s, m.w, L);  // 2.0 ohm: nearest E6 value is 2.2
    EXPECT_EQ(m.Valore(), "2.2 W");
    EXPECT_EQ(m.Bande(), "rosso rosso oro - ~corpo -");
}

}  // namespace
}  // namespace tarvelo::test
