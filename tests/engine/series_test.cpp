// SPDX-License-Identifier: GPL-2.0-or-later
// The nearest standard value, with its ties and decade boundaries.
#include <gtest/gtest.h>

#include "case_names.h"

#include <cstdlib>
#include <utility>

#include "fake_window.h"
#include "series.h"

namespace tarvelo::test {
namespace {

// One search: the value in ohms, the tolerance in percent that selects the series, and the two
// results expected.
struct CasoVicino {
    const char* nome;
    double valore;
    double tolleranza;
    double atteso;
    // Counted from 0 within the series of the tolerance. A value that moves up into the next
    // decade gets place 0.
    int idxSerie;
};

class ValoreStdVicinoTest : public testing::TestWithParam<CasoVicino> {};

TEST_P(ValoreStdVicinoTest, FindsNearestValueAndItsPlace) {
    const auto& p = GetParam();
    Motore m;
    // No row expects place 77, so a search that forgets to store the place fails every row.
    m.s.IdxSerie = 77;
    // The value comes back as the result, while the place is written into the state m.s.
    const double r = ValoreStdVicino(m.s, m.w, p.valore, p.tolleranza);
    EXPECT_DOUBLE_EQ(r, p.atteso);
    EXPECT_EQ(m.s.IdxSerie, p.idxSerie);
}

// A tie inside a decade goes up: 200 is 20 from both 180 and 220 and gives 220. A tie with the
// next decade stays: 910 is 90 from both 820 and 1000 and gives 820. Cutting to three digits would
// change results: 1029 is 29 from 1000 and 21 from 1050, so 1050 wins, yet 102 alone is nearer to
// 100 than to 105.
INSTANTIATE_TEST_SUITE_P(
    Casi, ValoreStdVicinoTest,
    testing::Values(CasoVicino{"PlainNearest", 4800, 10, 4700, 8}, CasoVicino{"E48HasNo330", 3300, 2, 3320, 25},
                    CasoVicino{"HalfwayTakesUpper", 200, 10, 220, 4}, CasoVicino{"HalfwayE24", 125, 5, 130, 3},
                    CasoVicino{"HalfwayToNextDecadeStays", 910, 10, 820, 11},
                    CasoVicino{"HalfwayToNextDecadeStaysE3", 735, 50, 470, 2},
                    CasoVicino{"NearerToNextDecade", 960, 10, 1000, 0},
                    CasoVicino{"NextDecadeFromBelowOne", 0.97, 10, 1, 0},
                    // The whole value is compared, not only its first three digits.
                    CasoVicino{"WholeValueIsCompared", 1029, 2, 1050, 1},
                    CasoVicino{"WholeValueHalfwayTakesUpper", 1025, 2, 1050, 1},
                    CasoVicino{"FourthDigitDecidesBetweenTwo", 4696, 1, 4750, 65},
                    CasoVicino{"FourthDigitDecidesForTheNextDecade", 9885, 1, 10000, 0},
                    CasoVicino{"FourthDigitBelowHalfwayToTheNextDecade", 9875, 1, 9760, 95},
                    CasoVicino{"WholeValueBelowOne", 0.4696, 1, 0.475, 65},
                    CasoVicino{"E3", 33000, 50, 22000, 1}, CasoVicino{"BelowOneKeepsDecade", 0.47, 5, 0.47, 16},
                    CasoVicino{"NoLowerBound", 0.047, 10, 0.047, 8}, CasoVicino{"NoUpperBound", 50e9, 10, 47e9, 8},
                    CasoVicino{"FinestToleranceUsesE192", 1, 0.05, 1, 0},
                    CasoVicino{"E96FiveAwayBeatsSixAway", 4700, 1, 4750, 65},
                    CasoVicino{"HalfwayBetween100And120", 1100, 10, 1200, 1},
                    CasoVicino{"HalfwayBetween100And110", 105, 5, 110, 1},
                    CasoVicino{"HalfwayBetween110And120", 115, 5, 120, 2},
                    CasoVicino{"SeriesValueReturnsItself", 1050, 0.5, 1050, 4},
                    CasoVicino{"SeriesValueBelowTen", 1.65, 0.5, 1.65, 42},
                    CasoVicino{"TwentyPercentIsE6", 4000, 20, 4700, 4},
                    CasoVicino{"TypedBelowOneAtTenPercent", 0.245, 10, 0.27, 5},
                    CasoVicino{"BandValueWithBias", 4700.00001, 10, 4700, 8},
                    CasoVicino{"ExactPowerOfTenBelowOne", 0.1, 10, 0.1, 0}),
    NomeDelCaso{});

// The search paints the fifth band and leaves the others, even though 4700 snaps to 4750 at 1%.
// Both calls share one Motore, so the second must replace the marrone left by the first: 20% has
// no tolerance colour.
TEST(ValoreStdVicino, PaintsTheToleranceBand) {
    Motore m;
    ValoreStdVicino(m.s, m.w, 4700, 1);
    EXPECT_EQ(m.Bande(), "scuro nero oro - marrone -");
    ValoreStdVicino(m.s, m.w, 4700, 20);
    EXPECT_EQ(m.Bande(), "scuro nero oro - ~corpo -");
}

// With no series to search or no positive value, the input comes back unchanged and the stored
// place must survive.
TEST(ValoreStdVicino, LeavesValueAndPlaceForUnknownToleranceOrNonPositiveValue) {
    for (const auto& [valore, tolleranza] : {std::pair{4700.0, 3.0}, std::pair{0.0, 10.0}, std::pair{-47.0, 5.0}}) {
        Motore m;
        m.s.IdxSerie = 7;
        EXPECT_EQ(ValoreStdVicino(m.s, m.w, valore, tolleranza), valore);
        EXPECT_EQ(m.s.IdxSerie, 7);
    }
}

TEST(ValoreStdVicino, SeriesValuesReturnThemselvesInEveryDecade) {
    for (int t = 0; t < 10; ++t) {
        const auto tab = SerieToll(t);
        // Covers the decades from 0.1 Ω up to the hundreds of megohms.
        for (std::int16_t e = -1; e <= 8; ++e) {
            for (std::size_t i = 0; i < tab.size(); ++i) {
                // The entries have three digits, hence e - 2: with e = 3, entry 470 becomes 470 ×
                // 10 = 4700.
                const double v = PotenzaDiDieci(static_cast<std::int16_t>(e - 2)) * tab[i];
                const auto r = CercaValoreStd(v, t);
                ASSERT_TRUE(r);
                // Compared exactly, so that a standard value searched again cannot drift by a
                // rounding error.
                EXPECT_EQ(r->valore, v) << "t=" << t << " e=" << e << " i=" << i;
                EXPECT_EQ(r->idxSerie, static_cast<std::int16_t>(i));
            }
        }
    }
}

// The search as it is usually written: the last of the nearest entries wins,
// and only a strictly nearer 1000 moves into the next decade.
std::pair<int, int> CercaLineare(std::span<const std::int16_t> tab, int n) {
    // Larger than any distance between two three-digit numbers, so the first entry always replaces
    // it.
    int best = 1000;
    int j = 0;
    for (int i = 0; i < static_cast<int>(tab.size()); ++i) {
        const int d = std::abs(tab[static_cast<std::size_t>(i)] - n);
        // The series ascend, so accepting an equal distance makes the upper of two tied entries
        // win.
        if (d <= best) {
            best = d;
            j = i;
        }
    }
    // Strictly nearer: in E12, 910 is 90 from both 820 and 1000 and stays, while 911 is 89 from
    // 1000 and moves on. The pair holds the place and the number of decades to go up.
    if (std::abs(1000 - n) < best) return {0, 1};
    return {j, 0};
}

// The fourth digit is zero in all these values, so comparing three digits and comparing the whole
// value must agree; the table above covers the other fourth digits.
TEST(CercaValoreStd, AgreesWithTheLinearSearchForEveryThreeDigits) {
    for (int t = 0; t < 10; ++t) {
        const auto tab = SerieToll(t);
        for (int n = 100; n <= 999; ++n) {
            const auto [j, decadeDopo] = CercaLineare(tab, n);
            const auto r = CercaValoreStd(n * 10.0, t);  // decade 3: n tens of ohms
            ASSERT_TRUE(r);
            EXPECT_EQ(r->idxSerie, j) << "t=" << t << " n=" << n;
            // After a move to the next decade j is 0, and tab[0] * 10 would give 1000 instead of
            // 10000.
            EXPECT_EQ(r->valore, decadeDopo ? 10000.0 : tab[static_cast<std::size_t>(j)] * 10.0) << "t=" << t << " n=" << n;
        }
    }
}

}  // namespace
}  // namespace tarvelo::test
