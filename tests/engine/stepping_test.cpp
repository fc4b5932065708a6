// SPDX-License-Identifier: GPL-2.0-or-later
// Next and previous standard value, and the tolerance and coefficient spins.
#include <gtest/gtest.h>

#include "case_names.h"

#include "colour_tables.h"
#include "events.h"
#include "fake_window.h"
#include "series.h"
#include "stepping.h"
#include "value_text.h"
#include "value_to_colours.h"

namespace tarvelo::test {
namespace {

// Runs the handlers behind the value steps and the tolerance and coefficient arrows against a
// state and a fake window. A test writes the box texts, sets remembered places in m.s where it
// needs them, calls a handler with m.s and m.w, and reads back texts, places, bands and recorded
// calls. The texts must be written before the click, because the handlers take value and tolerance
// from the boxes but the place in the series from m.s. Where one Motore is reused, a later click
// starts from what the earlier one left.
enum class Passo { Successivo, Precedente };

// One step: value, toll and idxSerie go in, and the last three fields are what must stand
// afterwards. The place is given apart from the value, so the two may disagree: "100" with place 8
// of E12, which is 470, steps to 560 W at place 9.
struct CasoPasso {
    const char* nome;
    const char* value;
    const char* toll;
    std::int16_t idxSerie;
    Passo passo;
    const char* valueScritto;
    std::int16_t idxSerieDopo;
    const char* tollScritto;
};

class PassoTest : public testing::TestWithParam<CasoPasso> {};

TEST_P(PassoTest, MovesOnePlaceAcrossDecades) {
    const auto& p = GetParam();
    Motore m;
    m.Scrivi(p.value, p.toll);
    m.s.IdxSerie = p.idxSerie;
    if (p.passo == Passo::Successivo) {
        BNextValClick(m.s, m.w);
    } else {
        BPrevValClick(m.s, m.w);
    }
    EXPECT_EQ(m.Valore(), p.valueScritto);
    EXPECT_EQ(m.s.IdxSerie, p.idxSerieDopo);
    EXPECT_EQ(m.Toll(), p.tollScritto);
    EXPECT_TRUE(m.w.messages.empty());
}

constexpr auto Succ = Passo::Successivo;
constexpr auto Prec = Passo::Precedente;

// Crossing a decade moves the place to the other end of the table: 820 W at E12 place 11 steps up
// to 1.0 KW at place 0. From 5% upward the range starts at 0.10 W, below 5% at 1.00 W, and a step
// up from the last value in the hundreds of megohms wraps to that start. A typed 47G can still
// step down, to 39 GW. Previous from an empty or negative value gives the highest value of the
// series.
INSTANTIATE_TEST_SUITE_P(
    Casi, PassoTest,
    testing::Values(CasoPasso{"StartNext", "1.0 W", "20%", 0, Succ, "1.5 W", 1, "20%"},
                    CasoPasso{"StartPrevious", "1.0 W", "20%", 0, Prec, "0.68 W", 5, "20%"},
                    CasoPasso{"NextIntoNextDecade", "820 W", "10%", 11, Succ, "1.0 KW", 0, "10%"},
                    CasoPasso{"PreviousIntoPreviousDecade", "1.0 KW", "10%", 0, Prec, "820 W", 11, "10%"},
                    CasoPasso{"NextFromBelowOne", "0.82 W", "10%", 11, Succ, "1.0 W", 0, "10%"},
                    CasoPasso{"PreviousToBelowOne", "1.0 W", "10%", 0, Prec, "0.82 W", 11, "10%"},
                    CasoPasso{"PreviousToLowest", "0.12 W", "10%", 1, Prec, "0.10 W", 0, "10%"},
                    CasoPasso{"PreviousFromLowestWraps", "0.10 W", "10%", 0, Prec, "820 MW", 11, "10%"},
                    CasoPasso{"NextFromHighestWraps", "910 MW", "5%", 23, Succ, "0.10 W", 0, "5%"},
                    CasoPasso{"PreviousFromLowestWrapsE24", "0.10 W", "5%", 0, Prec, "910 MW", 23, "5%"},
                    CasoPasso{"NextFromHighestPrecision", "976 MW", "1%", 95, Succ, "1.00 W", 0, "1%"},
                    CasoPasso{"PreviousFromLowestPrecision", "1.00 W", "1%", 0, Prec, "976 MW", 95, "1%"},
                    CasoPasso{"PreviousFromLowestE192", "1.00 W", "0.05%", 0, Prec, "988 MW", 191, "0.05%"},
                    CasoPasso{"TypedValueKeepsItsDecadeAndTheOldPlace", "100", "10%", 8, Succ, "560 W", 9, "10%"},
                    CasoPasso{"TypedToleranceReadsThePlaceInItsTable", "4.7 KW", "5", 8, Succ, "2.4 KW", 9, "5%"},
                    CasoPasso{"EmptyToleranceIsE6", "1.0 W", "", 0, Succ, "1.5 W", 1, "20%"},
                    CasoPasso{"EmptyValuePreviousIsHighest", "", "1%", 0, Prec, "976 MW", 95, "1%"},
                    CasoPasso{"NegativeValuePreviousIsHighest", "-5", "10%", 0, Prec, "820 MW", 11, "10%"},
                    // A place beyond a shorter series starts from its last place.
                    CasoPasso{"PreviousFromAPlaceBeyondTheSeries", "6.2 KW", "10%", 20, Prec, "820 W", 11, "10%"},
                    CasoPasso{"NextFromAPlaceBeyondTheSeries", "6.2 KW", "10%", 20, Succ, "5.6 KW", 9, "10%"},
                    // Where a step would leave what the code can show, it wraps like the ends of the range.
                    CasoPasso{"NextBelowOneOhmAtPrecision", "0.5", "1%", 3, Succ, "1.00 W", 0, "1%"},
                    CasoPasso{"PreviousWrapBelowLowest", "0.15", "10%", 0, Prec, "820 MW", 11, "10%"},
                    CasoPasso{"PreviousWrapBelowOneAtPrecision", "1.02", "1%", 0, Prec, "976 MW", 95, "1%"},
                    CasoPasso{"PreviousFarAboveTheCode", "999G", "10%", 4, Prec, "820 MW", 11, "10%"},
                    CasoPasso{"NextFarAboveTheCode", "999G", "10%", 4, Succ, "0.10 W", 5, "10%"},
                    CasoPasso{"NextFromHugeTypedValue", "1E300", "1%", 4, Succ, "1.00 W", 5, "1%"},
                    CasoPasso{"PreviousFromAHighDecade", "47G", "10%", 8, Prec, " 39 GW", 7, "10%"}),
    NomeDelCaso{});

// Next and Previous differ here: Previous turns an empty or negative value into the highest one,
// while Next returns without a single window call, so even a coefficient typed as 50 does not
// become 50ppm.
TEST(BNextValClick, ValueOfZeroOrLessLeavesEverything) {
    for (const char* testo : {"", "abc", "0", "-4.7K"}) {
        Motore m;
        m.Scrivi(testo, "10%", "50");
        m.s.IdxSerie = 3;
        BNextValClick(m.s, m.w);
        EXPECT_TRUE(m.w.calls.empty()) << testo;
        EXPECT_EQ(m.s.IdxSerie, 3);
    }
}

// A tolerance of 3 has no series of its own, so the step walks E24, yet it is below 5 and the
// value gets three digits. No colour stands for 3%, so the fifth band keeps what the conversion
// painted.
TEST(Steps, ToleranceNoneOfTheTenGoesThroughE24AndLeavesTheToleranceBand) {
    Motore m;
    m.Scrivi("4700", "1%");
    ConvertiValore(m.s, m.w);  // brown tolerance band, E96 place 65
    m.Scrivi("4.75 KW", "3");
    // The conversion left place 65, which E24 with its 24 entries does not have.
    m.s.IdxSerie = 16;  // E24 470
    BNextValClick(m.s, m.w);
    EXPECT_EQ(m.Valore(), "5.10 KW");  // E24 position 18, in the five-band code since 3 < 5
    EXPECT_EQ(m.Toll(), "3");
    // Green 5, brown 1, black 0, times ten for the brown multiplier: 510 x 10 = 5100 ohm. The last
    // brown is still the 1% of the conversion.
    EXPECT_EQ(m.Bande(), "verde marrone nero marrone marrone -");
    EXPECT_EQ(m.s.IdxBanda5, 3);
    BPrevValClick(m.s, m.w);
    EXPECT_EQ(m.Valore(), "4.70 KW");
    EXPECT_EQ(m.Toll(), "3");
}

// A value step also brings the coefficient into line with the code in use: from 5% upward the box
// is emptied, as the four-band code has no place for it, and below 5% a listed number gets its
// unit.
TEST(Steps, TidyTheCoefficientText) {
    Motore m;
    m.Scrivi("4.7 KW", "5%", "50ppm");
    BPrevValClick(m.s, m.w);
    EXPECT_EQ(m.CoeffT(), "");

    m.Scrivi("4.7 KW", "1%", "200");
    BPrevValClick(m.s, m.w);
    EXPECT_EQ(m.CoeffT(), "200ppm");
    // Black is colour value 0, so the look must tell a black band from an absent one.
    EXPECT_EQ(m.w.Look(Band::Banda6), BandLook::Present(0x00000000));

    m.Scrivi("4.7 KW", "5%", "50ppm");
    BNextValClick(m.s, m.w);
    EXPECT_EQ(m.CoeffT(), "");

    m.Scrivi("4.7 KW", "1%", "30");  // none of the eight: left as typed
    BNextValClick(m.s, m.w);
    EXPECT_EQ(m.CoeffT(), "30");
    // -2 marks a coefficient that was given but is not listed; -1 would mean none was given.
    EXPECT_EQ(m.s.IdxBanda6, -2);
}

// Starting from the lowest value of each tolerance's range, the steps visit
// every value of the series in every decade, and wrap to where they started.
class GiroCompleto : public testing::TestWithParam<int> {};

// Builds the expected texts from the series table, then walks them once round upwards and once
// round downwards. At 1% that is 96 values in 9 decades, 864 steps each way; at 10% it is 12 in
// 10, so 120.
TEST_P(GiroCompleto, VisitsEveryStandardValueBothWays) {
    const int t = GetParam();
    const double tolleranza = NumeriToll()[static_cast<std::size_t>(t)];
    const auto tab = SerieToll(t);
    // Table entries start at 100, so exponent -1 gives 100 x 0.001 = 0.1 ohm and exponent 0 gives
    // 1 ohm. The highest exponent, 8, starts at 100 megohm.
    const int primaDecade = tolleranza < 5 ? 0 : -1;
    BandState formato;
    formato.IdxBanda4 = tolleranza < 5 ? 0 : 12;
    std::vector<std::string> attesi;
    for (int e = primaDecade; e <= 8; ++e) {
        for (const auto x : tab) attesi.push_back(FormattaValore(formato, PotenzaDiDieci(static_cast<std::int16_t>(e - 2)) * x));
    }

    Motore m;
    m.Scrivi(attesi.front(), std::string(TestiToll[static_cast<std::size_t>(t)]));
    // k runs up to the size itself, so the last step is the wrap: k % size is then 0 and the first
    // text must be back.
    for (std::size_t k = 1; k <= attesi.size(); ++k) {
        BNextValClick(m.s, m.w);
        // ASSERT, since a step starts from the result of the one before and later comparisons
        // would mean nothing after a miss.
        ASSERT_EQ(m.Valore(), attesi[k % attesi.size()]) << "step " << k;
        ASSERT_EQ(m.s.IdxSerie, static_cast<std::int16_t>(k % tab.size()));
    }
    // The condition compares before it decrements, so the unsigned k runs from size - 1 to 0. The
    // first step back wraps from the lowest value to the highest.
    for (std::size_t k = attesi.size(); k-- > 0;) {
        BPrevValClick(m.s, m.w);
        ASSERT_EQ(m.Valore(), attesi[k]) << "step back to " << k;
    }
    EXPECT_TRUE(m.w.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(OgniTolleranza, GiroCompleto, testing::Range(0, 10));

// Down moves forward through the table of tolerance texts and Up moves back, starting from place
// 9, 20%. Ten clicks come full circle, so Up begins where Down began.
TEST(TolleranceSpin, CyclesTheTextsFromTheRememberedPlace) {
    Motore m;
    std::vector<std::string> giu;
    for (int i = 0; i < 10; ++i) {
        TollDownClick(m.s, m.w);
        giu.push_back(m.Toll());
    }
    // The table is not in order of size: 50% and 20% follow 0.05%.
    EXPECT_EQ(giu, (std::vector<std::string>{"10%", "5%", "2%", "1%", "0.5%", "0.25%", "0.1%", "0.05%", "50%", "20%"}));
    std::vector<std::string> su;
    for (int i = 0; i < 10; ++i) {
        TollUpClick(m.s, m.w);
        su.push_back(m.Toll());
    }
    EXPECT_EQ(su, (std::vector<std::string>{"50%", "0.05%", "0.1%", "0.25%", "0.5%", "1%", "2%", "5%", "10%", "20%"}));
}

// 2% uses E48, whose nearest entry to 330 is 332 at place 25, so value and bands change along with
// the tolerance.
TEST(TolleranceSpin, SnapsTheValueToTheNewSeries) {
    Motore m;
    m.Scrivi("3.3 KW", "5%");
    m.s.IdxToll = 1;
    TollDownClick(m.s, m.w);
    EXPECT_EQ(m.Toll(), "2%");
    EXPECT_EQ(m.Valore(), "3.32 KW");
    EXPECT_EQ(m.Bande(), "arancione arancione rosso marrone rosso -");
    EXPECT_EQ(m.s.IdxSerie, 25);
}

const std::string CinqueBande =
    "ShowError \"Valore non valido!\" \"Il valore più basso che il codice a cinque bande "
    "mostra è 1.00 Ω.\"";

// Below what the five-band code shows: the message, and tolerance,
// coefficient, bands and texts stay as they were.
TEST(TolleranceSpin, RefusesValuesBelowTheFiveBandCodeAndChangesNothing) {
    for (const char* testo : {"0.47 W", "R47", "0,001"}) {
        Motore m;
        m.Scrivi(testo, "5%", "50");
        m.s.IdxToll = 1;
        m.s.IdxCoeffT = 2;
        const BandState prima = m.s;
        TollDownClick(m.s, m.w);
        // Exactly one recorded call: the limit has to be checked before a text is written or a
        // band painted, or a refusal would leave a half-made change.
        EXPECT_EQ(m.w.Stampate(), (std::vector<std::string>{CinqueBande})) << testo;
        EXPECT_EQ(m.Valore(), testo);
        EXPECT_EQ(m.Toll(), "5%");
        EXPECT_EQ(m.CoeffT(), "50");
        EXPECT_EQ(m.s.IdxToll, prima.IdxToll);
        EXPECT_EQ(m.s.IdxCoeffT, prima.IdxCoeffT);
        EXPECT_EQ(m.Indici(), test::Indici(prima));
    }
}

// The limit applies to the snapped value, not the typed one: 0.995 is below 1 ohm, but its nearest
// E48 value is 1.00, the next lower being 0.953, and the five-band code can show that.
TEST(TolleranceSpin, NearestValueOfOneOhmIsShown) {
    Motore m;
    m.Scrivi("0.995", "5%");
    m.s.IdxToll = 1;
    TollDownClick(m.s, m.w);
    EXPECT_EQ(m.Valore(), "1.00 W");
    EXPECT_TRUE(m.w.messages.empty());
}

// An arrow steps from what its box shows when the text reads as one of the
// tolerances or coefficients, typed or written, and from the remembered
// place when the box holds anything else.
struct CasoFreccia {
    const char* nome;
    const char* eventi;  // in the form LeggiEventi reads
    const char* toll;
    const char* coeff;
};

class FrecceDalTesto : public testing::TestWithParam<CasoFreccia> {};

TEST_P(FrecceDalTesto, StepFromWhatTheBoxShows) {
    const auto& p = GetParam();
    Calcolo m;
    Esegui(m, p.eventi);
    EXPECT_EQ(m.Toll(), p.toll);
    EXPECT_EQ(m.CoeffT(), p.coeff);
    EXPECT_TRUE(m.w.messages.empty());
}

// From a converted 1%, down gives 0.5% and up gives 2%; an unlisted or unreadable text typed over
// it steps from that same place, while an emptied box counts as 20%. An empty coefficient has two
// meanings: stepping the tolerance up to 5% empties the text but keeps the place of 50ppm, so down
// gives 15ppm, whereas a conversion at 5% resets the place and down starts at 200ppm. In both
// cases the coefficient arrow also brings the tolerance to 2%.
INSTANTIATE_TEST_SUITE_P(
    Casi, FrecceDalTesto,
    testing::Values(CasoFreccia{"ToleranceAfterAConversion", "v4K7\nt1%\nBD", "0.5%", ""},
                    CasoFreccia{"ToleranceUpAfterAConversion", "v4K7\nt1%\nBU", "2%", ""},
                    CasoFreccia{"ToleranceTypedWithoutUnit", "v4K7\nt1\nD", "0.5%", ""},
                    CasoFreccia{"ToleranceWithComma", "v4K7\nt0,1\nD", "0.05%", ""},
                    CasoFreccia{"EmptyToleranceIsTwenty", "v4K7\nt1%\nBt\nD", "10%", ""},
                    CasoFreccia{"ToleranceNoneOfTheTenStepsFromTheRemembered", "v4K7\nt1%\nBt3\nD", "0.5%", ""},
                    CasoFreccia{"UnreadableToleranceStepsFromTheRemembered", "v4K7\nt1%\nBtabc\nU", "2%", ""},
                    CasoFreccia{"CoefficientAfterAConversion", "v4K7\nt1%\nc50\nBd", "1%", "15ppm"},
                    CasoFreccia{"CoefficientUpAfterAConversion", "v4K7\nt1%\nc50\nBu", "1%", "100ppm"},
                    CasoFreccia{"CoefficientTypedWithoutConverting", "v4K7\nt1%\nc5 ppm\nd", "1%", "1ppm"},
                    // The tolerance step empties the text for a four-band tolerance; the place stays.
                    CasoFreccia{"EmptiedCoefficientStepsFromTheRemembered", "v4K7\nt1%\nc50\nBUUd", "2%", "15ppm"},
                    CasoFreccia{"CoefficientNoneOfTheEightStepsFromTheRemembered", "v4K7\nt1%\nc50\nBc30\nd", "1%",
                                "15ppm"},
                    // The four-band code used no coefficient.
                    CasoFreccia{"FourBandConversionUsedNoCoefficient", "v4K7\nt1%\nc50\nBt5%\nBd", "2%", "200ppm"}),
    NomeDelCaso{});

TEST(TolleranceSpin, CoefficientTextFollowsTheCode) {
    Motore m;
    m.Scrivi("4.7 KW", "2%", "100");
    // The remembered place of a fresh state is 20%, so reaching 1% shows that the step started
    // from the 2% in the box.
    TollDownClick(m.s, m.w);  // to 1%
    EXPECT_EQ(m.CoeffT(), "100ppm");
    m.Scrivi("4.7 KW", "10%", "50ppm");
    TollDownClick(m.s, m.w);  // to 5%
    EXPECT_EQ(m.CoeffT(), "");
    TollDownClick(m.s, m.w);  // to 2%: not brought back
    EXPECT_EQ(m.CoeffT(), "");
    EXPECT_EQ(m.w.Look(Band::Banda6), BandLook::Absent());
}

// Empty, unreadable, negative or far too large, these values have no standard value to snap to.
// The tolerance text still advances, and that is the one call made.
TEST(TolleranceSpin, NothingToSnapLeavesValueAndBands) {
    for (const char* testo : {"", "abc", "-47", "1E300"}) {
        Motore m;
        m.Scrivi(testo, "20%");
        TollDownClick(m.s, m.w);  // to 10%
        EXPECT_EQ(m.w.Stampate(), (std::vector<std::string>{"SetEditText Toll \"10%\""})) << testo;
        EXPECT_EQ(m.Valore(), testo);
        // The five-band code raises none of them to 1 ohm either.
        m.Scrivi(testo, "5%");
        m.s.IdxToll = 1;
        // Drops the calls of the first step, so the list below holds those of the second alone.
        m.w.calls.clear();
        TollDownClick(m.s, m.w);  // to 2%
        EXPECT_EQ(m.w.Stampate(), (std::vector<std::string>{"SetEditText Toll \"2%\""})) << testo;
        EXPECT_EQ(m.Valore(), testo);
    }
}

// The cycle has nine places: eight coefficients and the empty text at place 8, where a fresh state
// starts. The first click down gives 200ppm and the ninth empties the box again.
TEST(CoefficientSpin, CyclesTheTexts) {
    Motore m;
    m.Scrivi("4.7 KW", "1%");
    std::vector<std::string> giu;
    for (int i = 0; i < 9; ++i) {
        CTDownClick(m.s, m.w);
        giu.push_back(m.CoeffT());
    }
    EXPECT_EQ(giu, (std::vector<std::string>{"200ppm", "100ppm", "50ppm", "15ppm", "25ppm", "10ppm", "5ppm", "1ppm", ""}));
    EXPECT_EQ(m.w.Look(Band::Banda6), BandLook::Absent());
    EXPECT_EQ(m.s.IdxBanda6, -1);
    CTUpClick(m.s, m.w);
    EXPECT_EQ(m.CoeffT(), "1ppm");
    EXPECT_EQ(m.w.Look(Band::Banda6), BandLook::Present(0x00FFFFFF));
}

// A coefficient needs the five-band code, so 10%, or an empty box read as 20%, becomes 2%. The
// value then snaps to E48, where 470 lies between 464 and 487 and is nearer to 464.
TEST(CoefficientSpin, BringsAFourBandToleranceToTwoPercent) {
    for (const char* toll : {"10%", ""}) {
        Motore m;
        m.Scrivi("4.7 KW", toll);
        CTDownClick(m.s, m.w);
        EXPECT_EQ(m.Toll(), "2%");
        EXPECT_EQ(m.s.IdxToll, 2);
        EXPECT_EQ(m.Valore(), "4.64 KW");
        EXPECT_EQ(m.CoeffT(), "200ppm");
        EXPECT_EQ(m.Bande(), "giallo blu giallo marrone rosso nero");
    }
}

TEST(CoefficientSpin, KeepsAPrecisionTolerance) {
    Motore m;
    m.Scrivi("4.7 KW", "1%");
    m.s.IdxToll = 5;
    CTUpClick(m.s, m.w);
    EXPECT_EQ(m.Toll(), "1%");
    EXPECT_EQ(m.Valore(), "4.75 KW");
    EXPECT_EQ(m.CoeffT(), "1ppm");
    // 1% is at place 3, but the remembered 5 stays: this arrow leaves the place alone when the
    // tolerance need not change.
    EXPECT_EQ(m.s.IdxToll, 5);
}

TEST(CoefficientSpin, RefusesValuesBelowTheFiveBandCodeAndChangesNothing) {
    for (const auto& [value, toll] : {std::pair{"0.47 W", "5%"}, std::pair{"0,1", "1%"}}) {
        Motore m;
        m.Scrivi(value, toll);
        CTDownClick(m.s, m.w);
        EXPECT_EQ(m.w.Stampate(), (std::vector<std::string>{CinqueBande})) << value << toll;
        EXPECT_EQ(m.CoeffT(), "");
        EXPECT_EQ(m.s.IdxToll, 9);
        EXPECT_EQ(m.s.IdxCoeffT, 8);
        EXPECT_EQ(m.Indici(), "1 0 11 12 9 8");
    }
}

// With an unlisted tolerance or no value, the coefficient text still advances, but no band is
// painted, not even the sixth.
TEST(CoefficientSpin, NothingToSnapLeavesValueAndBands) {
    // 1.5% is none of the ten.
    for (const auto& [value, toll] : {std::pair{"4.7 KW", "1.5"}, std::pair{"", "1%"}}) {
        Motore m;
        m.Scrivi(value, toll);
        CTDownClick(m.s, m.w);
        EXPECT_EQ(m.w.Stampate(), (std::vector<std::string>{"SetEditText CoeffT \"200ppm\""})) << value << toll;
        EXPECT_EQ(m.s.IdxToll, 9);
        EXPECT_EQ(m.Indici(), "1 0 11 12 9 8");
    }
}

}  // namespace
}  // namespace tarvelo::test
