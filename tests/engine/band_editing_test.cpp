// SPDX-License-Identifier: GPL-2.0-or-later
// Presses on the bands: each band's cycle and the rules between bands.
#include <gtest/gtest.h>

#include "case_names.h"
#include "examples.h"

#include "band_editing.h"
#include "fake_window.h"

namespace tarvelo::test {
namespace {

// Calls the band press handlers on a fresh Motore and checks the indexes, the drawn bands and the
// texts they leave. The shared table runs with automatic recalculation off, so only the bands may
// change. Later tests turn it on: a press then rewrites the texts too, and with SoloStandard also
// on it can move the bands to a standard value.
constexpr auto L = MouseButton::Left;
constexpr auto R = MouseButton::Right;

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

INSTANTIATE_TEST_SUITE_P(Casi, PressioniTest, testing::ValuesIn(EsempiPressioni), NomeDelCaso{});

TEST(Banda5MouseDown, FullCycleForwards) {
    Motore m;
    std::vector<int> visti;
    for (int i = 0; i < 10; ++i) {
        Banda5MouseDown(m.s, m.w, L);
        visti.push_back(m.s.IdxBanda5);
    }
    EXPECT_EQ(visti, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // On the way the cycle passes tolerances that bring in band 4, which turns band 3 from gold to
    // black. Band 4 is gone again at the end, but band 3 stays black.
    EXPECT_EQ(m.Bande(), "scuro nero nero - - -");
}

TEST(Banda4MouseDown, MakesTheAbsentBandPresentBeforeColouringIt) {
    Motore m;
    Banda4MouseDown(m.s, m.w, L);
    const auto chiamate = m.w.Stampate();
    // Only the first two calls are compared, because the same press goes on to change bands 3 and
    // 5.
    EXPECT_EQ(std::vector<std::string>(chiamate.begin(), chiamate.begin() + 2),
              (std::vector<std::string>{"SetBandPresent Banda4", "SetBandColour Banda4 nero"}));
}

TEST(Banda6MouseDown, StepsFromTheIndexesAConversionLeaves) {
    Motore m;
    // Both -2 and -1 mean no coefficient. Left still climbs one step at a time, -2, -1, 0, so the
    // first press shows no band; right goes from either straight to 8.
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
    // SoloStandard is on in the opening state; off, the bands are read as they stand and not
    // snapped.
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
    // At 20% band 5 stays absent, yet the snap has given it the body colour, hence "~corpo".
    EXPECT_EQ(m.Bande(), "rosso rosso oro - ~corpo -");
}

}  // namespace
}  // namespace tarvelo::test
