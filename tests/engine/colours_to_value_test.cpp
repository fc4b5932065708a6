// SPDX-License-Identifier: GPL-2.0-or-later
// "Colori  => Valore": the bands as set to the three texts.
#include <gtest/gtest.h>

#include "case_names.h"

#include "colours_to_value.h"
#include "fake_window.h"

namespace tarvelo::test {
namespace {

// Sets six band indices, runs ColoriAValore on them and checks the texts it writes, the indices it
// leaves and the calls a fake window records. A Motore holds both the state and the window, so
// each test prepares the state first, makes the call and then reads both back. With SoloStandard
// on, the code moves to the nearest standard value and the bands are redrawn, unless the colours
// cannot show that value. With it off, the texts describe the bands exactly as they stand.
struct CasoColori {
    const char* nome;
    BandState stato;
    const char* valore;
    const char* toll;
    const char* coeff;
};

// Starts from a default BandState and sets only the bands and the flag, so fields such as IdxSerie
// keep their defaults.
BandState Stato(std::int16_t x1, std::int16_t x2, std::int16_t x3, std::int16_t x4, std::int16_t x5,
                std::int16_t x6, bool soloStandard) {
    BandState s;
    s.IdxBanda1 = x1;
    s.IdxBanda2 = x2;
    s.IdxBanda3 = x3;
    s.IdxBanda4 = x4;
    s.IdxBanda5 = x5;
    s.IdxBanda6 = x6;
    s.SoloStandard = soloStandard;
    return s;
}

class ColoriAValoreTest : public testing::TestWithParam<CasoColori> {};

TEST_P(ColoriAValoreTest, WritesTheTextsOfTheCode) {
    const auto& p = GetParam();
    Motore m;
    m.s = p.stato;
    // Filled beforehand so that a text the call fails to write shows up as "x". This matters most
    // for the coefficient, whose expected text is often empty.
    m.Scrivi("x", "x", "x");
    ColoriAValore(m.s, m.w);
    EXPECT_EQ(m.Valore(), p.valore);
    EXPECT_EQ(m.Toll(), p.toll);
    EXPECT_EQ(m.CoeffT(), p.coeff);
    EXPECT_EQ(m.s.IdxToll, m.s.IdxBanda5);
    // Indices 0 to 7 are real coefficients. Whatever else band 6 holds, such as -2, must end as 8,
    // no coefficient.
    EXPECT_EQ(m.s.IdxCoeffT, m.s.IdxBanda6 >= 0 && m.s.IdxBanda6 < 8 ? m.s.IdxBanda6 : 8);
    EXPECT_TRUE(m.w.messages.empty());
}

// Ties go up inside a decade but not across its end. 101 ohm at 1% lies halfway between 100 and
// 102 and becomes 102, while 910 at 10% lies halfway between 820 and 1000 and stays at 820.
INSTANTIATE_TEST_SUITE_P(
    Casi, ColoriAValoreTest,
    testing::Values(CasoColori{"InitialStandard", BandState{}, "1.0 W", "20%", ""},
                    CasoColori{"InitialAsSet", Stato(1, 0, 11, 12, 9, 8, false), "1.0 W", "20%", ""},
                    CasoColori{"SilverMultiplier", Stato(4, 7, 10, 12, 9, 8, true), "0.47 W", "20%", ""},
                    CasoColori{"SilverMultiplierAsSet", Stato(4, 7, 10, 12, 9, 8, false), "0.47 W", "20%", ""},
                    CasoColori{"RedMultiplier", Stato(4, 7, 2, 12, 9, 8, false), "4.7 KW", "20%", ""},
                    CasoColori{"FiveBand", Stato(1, 0, 0, 1, 2, 8, true), "1.00 KW", "2%", ""},
                    CasoColori{"Coefficient", Stato(1, 0, 0, 1, 3, 0, true), "1.00 KW", "1%", "200ppm"},
                    CasoColori{"NegativeCoefficientIsNone", Stato(1, 0, 0, 1, 3, -2, false), "1.00 KW", "1%", ""},
                    CasoColori{"NonStandardSnaps", Stato(1, 1, 11, 12, 9, 8, true), "1.0 W", "20%", ""},
                    CasoColori{"NonStandardAsSet", Stato(1, 1, 11, 12, 9, 8, false), "1.1 W", "20%", ""},
                    // Halfway between the last value of the series and the next decade stays.
                    CasoColori{"HalfwayToTheNextDecadeStays", Stato(9, 1, 1, 12, 0, 8, true), "820 W", "10%", ""},
                    CasoColori{"HalfwayToTheNextDecadeStaysFiveBand", Stato(9, 8, 8, 1, 3, 8, true), "9.76 KW", "1%", ""},
                    CasoColori{"HalfwayBetweenTwoGoesUp", Stato(1, 0, 1, 0, 3, 8, true), "102 W", "1%", ""},
                    CasoColori{"GreyMultiplierInBandFour", Stato(1, 0, 0, 8, 3, 8, false), "10.0 GW", "1%", ""},
                    CasoColori{"WhiteMultiplierAsSet", Stato(9, 9, 9, 9, 3, 8, false), "999 GW", "1%", ""},
                    // The code cannot show the nearest standard value: the texts describe the bands.
                    CasoColori{"WhiteMultiplierStandard", Stato(9, 9, 9, 9, 3, 8, true), "999 GW", "1%", ""},
                    CasoColori{"RoundsUpToHundredGiga", Stato(9, 9, 9, 8, 3, 8, true), "99.9 GW", "1%", ""}),
    NomeDelCaso{});

// One ohm is already standard, so the indices stay the same and only the drawing changes, from
// "scuro" to "marrone".
TEST(ColoriAValore, StandardRedrawsBandOneInTheTableBrown) {
    Motore m;
    ColoriAValore(m.s, m.w);
    EXPECT_EQ(m.Bande(), "marrone nero oro - ~corpo -");
    EXPECT_EQ(m.Indici(), "1 0 11 12 9 8");
}

TEST(ColoriAValore, AsSetLeavesTheBandsAlone) {
    Motore m;
    m.s.SoloStandard = false;
    ColoriAValore(m.s, m.w);
    EXPECT_EQ(m.Bande(), "scuro nero oro - - -");
    // The whole record of calls is compared, so a single drawing call, or the texts in another
    // order, would fail here.
    EXPECT_EQ(m.w.Stampate(), (std::vector<std::string>{"SetEditText Value \"1.0 W\"", "SetEditText Toll \"20%\"",
                                                   "SetEditText CoeffT \"\""}));
}

TEST(ColoriAValore, NonStandardCodeIsReplacedByTheNearestStandardOne) {
    Motore m;
    m.s.IdxBanda2 = 1;  // brown, brown, gold: 1.1 ohm is not in E6
    ColoriAValore(m.s, m.w);
    EXPECT_EQ(m.Indici(), "1 0 11 12 9 8");
    EXPECT_EQ(m.Bande(), "marrone nero oro - ~corpo -");
    // 1.0 is the first value of its series, hence place 0.
    EXPECT_EQ(m.s.IdxSerie, 0);
}

TEST(ColoriAValore, UnshowableStandardValueLeavesBandsAndPlace) {
    Motore m;
    // 999 x 10^8 is 99.9 G, and the nearest 1% value would be 100 G.
    m.s = Stato(9, 9, 9, 8, 3, 8, true);
    // An arbitrary mark: finding it again after the call shows that the place was not written.
    m.s.IdxSerie = 42;
    ColoriAValore(m.s, m.w);
    EXPECT_EQ(m.s.IdxSerie, 42);
    EXPECT_EQ(m.Indici(), "9 9 9 8 3 8");
    EXPECT_EQ(m.w.calls.size(), 3u);  // the three texts, nothing drawn
}

}  // namespace
}  // namespace tarvelo::test
