// SPDX-License-Identifier: GPL-2.0-or-later
// The fixed tables of the colour code and of the standard series.
#include <gtest/gtest.h>

#include "case_names.h"

#include <cmath>
#include <numeric>

#include "band_state.h"
#include "colour_tables.h"
#include "series.h"
#include "value_text.h"

namespace tarvelo::test {
namespace {

// Compares the fixed colour, number and series tables with literals, so a changed entry shows here
// and not as a wrong band elsewhere. The tolerance tables are parallel: one index selects text,
// number, colour and series, so their orders must agree. The starting state is checked too, as its
// indices point into these tables, and so are the powers of ten that scale a series entry to ohms.
TEST(ColourTables, ToleranceColoursShareSilverAndGoldAndPutRedBeforeBrown) {
    EXPECT_EQ(ColoriToll[0], ColoriBanda[10]);
    EXPECT_EQ(ColoriToll[1], ColoriBanda[11]);
    EXPECT_EQ(ColoriToll[0], 0x00D4D4D4u);
    EXPECT_EQ(ColoriToll[1], 0x0000CCFFu);
    EXPECT_EQ(ColoriToll[2], 0x000000FFu);
    EXPECT_EQ(ColoriToll[3], 0x00000080u);
    EXPECT_EQ(ColoriToll[7], 0x00808080u);
    EXPECT_EQ(ColoriToll[8], ColoreCorpo);
    EXPECT_EQ(ColoriToll[9], ColoreCorpo);
}

TEST(ColourTables, BandColoursAndNumbers) {
    // Red sits in the lowest byte and blue in the third: 0x000000FF is red and 0x00FF0000 is blue.
    const std::array<std::uint32_t, 12> colori{0x00000000, 0x00000080, 0x000000FF, 0x000099FF,
                                               0x0000FFFF, 0x00008000, 0x00FF0000, 0x00800080,
                                               0x00808080, 0x00FFFFFF, 0x00D4D4D4, 0x0000CCFF};
    for (std::size_t i = 0; i < colori.size(); ++i) EXPECT_EQ(ColoriBanda[i], colori[i]) << i;
    // For the ten digit colours the index is the digit and also the power of ten; silver and gold
    // follow with negative powers.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(ValoriBanda[i], static_cast<std::int16_t>(i));
    EXPECT_EQ(ValoriBanda[10], -2);  // silver, x0.01
    EXPECT_EQ(ValoriBanda[11], -1);  // gold, x0.1
}

TEST(ColourTables, TextsStandForTheirNumbers) {
    // Not sorted: 50 and 20 come last. Remembered places index this order, so moving an entry
    // changes what they mean.
    const std::array<double, 10> toll{10, 5, 2, 1, 0.5, 0.25, 0.1, 0.05, 50, 20};
    EXPECT_EQ(NumeriToll(), toll);
    const std::array<std::int16_t, 8> coeff{200, 100, 50, 15, 25, 10, 5, 1};
    EXPECT_EQ(NumeriCoeffT(), coeff);
    EXPECT_EQ(TestiCoeffT[7], "1ppm");
    EXPECT_EQ(ColoriCoeffT[7], 0x00FFFFFFu);
    EXPECT_EQ(ColoriCoeffT[5], 0x00FF0000u);  // 10ppm is blue: there is no green coefficient
}

TEST(BandState, StartsAsBrownBlackGoldAtTwentyPercent) {
    const BandState s;
    // Brown 1, black 0 and gold x0.1 make 10 x 0.1 = 1.0 ohm. 12 lies past the twelve band
    // colours, 9 is 20%, and 8 lies past the eight coefficients, meaning none.
    EXPECT_EQ((std::array<int, 9>{s.IdxBanda1, s.IdxBanda2, s.IdxBanda3, s.IdxBanda4, s.IdxBanda5, s.IdxBanda6,
                                  s.IdxSerie, s.IdxToll, s.IdxCoeffT}),
              (std::array<int, 9>{1, 0, 11, 12, 9, 8, 0, 9, 8}));
    EXPECT_TRUE(s.SoloStandard);
    EXPECT_FALSE(s.RicalcoloAuto);
}

struct Serie {
    const char* nome;
    std::span<const std::int16_t> tab;
    std::size_t n;
    std::int16_t primo, ultimo;
};

class SeriesTables : public testing::TestWithParam<Serie> {};

TEST_P(SeriesTables, HoldOneAscendingDecade) {
    const auto& p = GetParam();
    // Stops on a wrong size before front and back are read, which an empty span does not allow.
    ASSERT_EQ(p.tab.size(), p.n);
    EXPECT_EQ(p.tab.front(), p.primo);
    EXPECT_EQ(p.tab.back(), p.ultimo);
    for (std::size_t i = 1; i < p.tab.size(); ++i) EXPECT_LT(p.tab[i - 1], p.tab[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Iec60063, SeriesTables,
                         testing::Values(Serie{"E3", TabE3, 3, 100, 470}, Serie{"E6", TabE6, 6, 100, 680},
                                         Serie{"E12", TabE12, 12, 100, 820}, Serie{"E24", TabE24, 24, 100, 910},
                                         Serie{"E48", TabE48, 48, 100, 953}, Serie{"E96", TabE96, 96, 100, 976},
                                         Serie{"E192", TabE192, 192, 100, 988}),
                         NomeDelCaso{});

TEST(SeriesTables, ArePublishedListsNotTheRoundingFormula) {
    // Positions counted from 1 as the standard lists them.
    const std::array<std::int16_t, 7> e24Da11{270, 300, 330, 360, 390, 430, 470};
    // The formula gives 10^(10/24), about 2.61, where the list has 2.7 at index 10.
    for (std::size_t i = 0; i < e24Da11.size(); ++i) EXPECT_EQ(TabE24[10 + i], e24Da11[i]);
    EXPECT_EQ(TabE24[22], 820);
    EXPECT_EQ(TabE192[185], 920);
    EXPECT_EQ(TabE3.size() + TabE6.size() + TabE12.size() + TabE24.size() + TabE48.size() + TabE96.size() +
                  TabE192.size(),
              381u);
}

TEST(SeriesTables, EachFineSeriesContainsTheCoarserOne) {
    const auto ogniSecondo = [](std::span<const std::int16_t> fine, std::span<const std::int16_t> grossa) {
        for (std::size_t i = 0; i < grossa.size(); ++i) EXPECT_EQ(fine[2 * i], grossa[i]) << i;
    };
    // E48 is not compared with E24, as those two do not nest: E48 has 121 where E24 has 120.
    ogniSecondo(TabE192, TabE96);
    ogniSecondo(TabE96, TabE48);
    ogniSecondo(TabE24, TabE12);
    ogniSecondo(TabE12, TabE6);
    ogniSecondo(TabE6, TabE3);
}

TEST(SeriesTables, EachToleranceHasItsSeries) {
    const std::array<std::size_t, 10> n{12, 24, 48, 96, 192, 192, 192, 192, 3, 6};
    for (std::size_t t = 0; t < n.size(); ++t) EXPECT_EQ(SerieToll(static_cast<int>(t)).size(), n[t]) << t;
    // An index outside the table falls back to E24, the series also used for a tolerance that is
    // none of the ten. Equal data pointers show it is the same table, not a copy.
    EXPECT_EQ(SerieToll(-1).data(), TabE24.data());
    EXPECT_EQ(SerieToll(10).data(), TabE24.data());
}

TEST(PotenzaDiDieci, IsExactForTheMultipliers) {
    EXPECT_EQ(PotenzaDiDieci(0), 1.0);
    EXPECT_EQ(PotenzaDiDieci(3), 1000.0);
    EXPECT_EQ(PotenzaDiDieci(9), 1e9);
    EXPECT_EQ(PotenzaDiDieci(-1), 0.1);
    EXPECT_EQ(PotenzaDiDieci(-2), 0.01);
    // Beyond the range of a double the result is infinity or zero, not an error.
    EXPECT_TRUE(std::isinf(PotenzaDiDieci(400)));
    EXPECT_EQ(PotenzaDiDieci(-400), 0.0);
}

}  // namespace
}  // namespace tarvelo::test
