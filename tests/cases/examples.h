// SPDX-License-Identifier: GPL-2.0-or-later
// The worked examples and band presses that both the engine tests and the GUI tests run.
#pragma once

#include <vector>

#include "window_ops.h"

namespace tarvelo::test {

// A value, tolerance and coefficient typed, then "Valore => Colori"; the texts
// as the engine writes them ("W" for the ohm sign), the bands as Descrivi
// names them and IdxBanda1..IdxBanda6.
struct CasoConversione {
    // Where a suite names its rows by this field, googletest needs it to be unique in that suite
    // and made only of ASCII letters, digits and underscores.
    const char* nome;
    // Several spellings give the same part: "4700", "4,7K", "4K7", "+4K7" and " 4.7 K" all end as
    // 47 x 100 ohm when the tolerance is 5% or 10%.
    const char* value;
    // The tolerance picks the code as well as the series. In these rows 5%, 10% and an empty text
    // (read as 20%) give two digits and a multiplier, while 2% and below give three digits and a
    // multiplier. So 4700 stays 4.7 K at 5% but becomes 4.75 K at 1%.
    const char* toll;
    // The unit is optional: "50" comes back as "50ppm".
    const char* coeff;
    // The standard value nearest to the typed one, not the typed one itself. At 10%, 200 lies
    // halfway between 180 and 220 and goes up to 220. At 1%, 9885 is 125 from 9760 but 115 from
    // 10000, so it becomes 10.0 K. The leading space in " 15 KW" and " 82 GW" is part of the
    // expected text.
    const char* valueScritto;
    // Normalised too: " 10 %" loses its spaces and "0,5%" gets a decimal point.
    const char* tollScritto;
    // Empty when the tolerance leads to the four-band code, even if a coefficient was typed. A
    // typed "-1" stays in the text, although its index in the last column is 8, no band.
    const char* coeffScritto;
    // One word for each band from 1 to 6, with "-" holding the place of a band that is not shown,
    // so that the later words keep their position.
    const char* bande;
    // Each position has its own table, so the same colour has different numbers: gold is 11 as a
    // multiplier and 1 as a tolerance. In "4 7 4 12 1 8" the digits 4 and 7 times 10^4 make
    // 470000, 12 means no band 4, 1 is 5% and 8 means no band 6.
    const char* indici;
};

// Being inline, the table is one object shared by all the sources that include this header, and
// the header can be included in several of them without a duplicate definition.
inline const std::vector<CasoConversione> EsempiConversione{
    CasoConversione{"FourBandFivePercent", "470000", "5%", "", "470 KW", "5%", "", "giallo viola giallo - oro -",
                    "4 7 4 12 1 8"},
    CasoConversione{"MegaPrefix", "0.33M", "10%", "", "330 KW", "10%", "", "arancione arancione giallo - argento -",
                    "3 3 4 12 0 8"},
    CasoConversione{"EmptyToleranceIsTwenty", "15K", "", "", " 15 KW", "20%", "",
                    "marrone verde arancione - ~corpo -", "1 5 3 12 9 8"},
    CasoConversione{"HalfwayGoesUp", "200", "10%", "", "220 W", "10%", "", "rosso rosso marrone - argento -",
                    "2 2 1 12 0 8"},
    CasoConversione{"FiveBandE96", "4800", "1%", "", "4.75 KW", "1%", "", "giallo viola verde marrone marrone -",
                    "4 7 5 1 3 8"},
    CasoConversione{"BelowOneOhmFourBand", "0.47", "5%", "", "0.47 W", "5%", "", "giallo viola argento - oro -",
                    "4 7 10 12 1 8"},
    CasoConversione{"NearestIsTheSmallestFiveBandValue", "0.995", "2%", "", "1.00 W", "2%", "",
                    "marrone nero nero argento rosso -", "1 0 0 10 2 8"},
    // The whole value decides, not its first three digits.
    CasoConversione{"NearestOnTheWholeValue", "1029", "2%", "", "1.05 KW", "2%", "", "marrone nero verde marrone rosso -",
                    "1 0 5 1 2 8"},
    CasoConversione{"NearestIsTheNextDecade", "9885", "1%", "", "10.0 KW", "1%", "", "marrone nero nero rosso marrone -",
                    "1 0 0 2 3 8"},
    CasoConversione{"OneOhm", "1", "5%", "", "1.0 W", "5%", "", "marrone nero oro - oro -", "1 0 11 12 1 8"},
    CasoConversione{"WithCoefficient", "10K", "1%", "50", "10.0 KW", "1%", "50ppm",
                    "marrone nero nero rosso marrone rosso", "1 0 0 2 3 2"},
    CasoConversione{"CoefficientWithoutUnit", "4700", "1%", "200", "4.75 KW", "1%", "200ppm",
                    "giallo viola verde marrone marrone nero", "4 7 5 1 3 0"},
    CasoConversione{"FourBandDropsCoefficient", "4700", "5%", "50ppm", "4.7 KW", "5%", "",
                    "giallo viola rosso - oro -", "4 7 2 12 1 8"},
    CasoConversione{"TypedMinusOneIsNoCoefficient", "4700", "1%", "-1", "4.75 KW", "1%", "-1",
                    "giallo viola verde marrone marrone -", "4 7 5 1 3 8"},
    CasoConversione{"TypedBelowOneAtTenPercent", "0.245", "10%", "", "0.27 W", "10%", "",
                    "rosso viola argento - argento -", "2 7 10 12 0 8"},
    CasoConversione{"NearestIsTheSmallestFourBandValue", "0.099", "10%", "", "0.10 W", "10%", "",
                    "marrone nero argento - argento -", "1 0 10 12 0 8"},
    CasoConversione{"LargestFourBandDecade", "90G", "10%", "", " 82 GW", "10%", "",
                    "grigio rosso bianco - argento -", "8 2 9 12 0 8"},
    CasoConversione{"LargestFiveBandDecade", "97G", "1%", "", "97.6 GW", "1%", "",
                    "bianco viola blu grigio marrone -", "9 7 6 8 3 8"},
    CasoConversione{"TextForms", " 4.7 K", " 10 %", "", "4.7 KW", "10%", "", "giallo viola rosso - argento -",
                    "4 7 2 12 0 8"},
    // As resistors are marked: the letter stands for the point.
    CasoConversione{"LetterCode", "4K7", "5%", "", "4.7 KW", "5%", "", "giallo viola rosso - oro -", "4 7 2 12 1 8"},
    CasoConversione{"LetterCodeWithPlus", "+4K7", "5%", "", "4.7 KW", "5%", "", "giallo viola rosso - oro -",
                    "4 7 2 12 1 8"},
    CasoConversione{"DecimalComma", "4,7K", "5%", "", "4.7 KW", "5%", "", "giallo viola rosso - oro -", "4 7 2 12 1 8"},
    CasoConversione{"LetterCodeBelowOne", "R47", "10%", "", "0.47 W", "10%", "", "giallo viola argento - argento -",
                    "4 7 10 12 0 8"},
    CasoConversione{"OhmLetterAndCommaTolerance", "470R", "0,5%", "", "470 W", "0.5%", "",
                    "giallo viola nero nero verde -", "4 7 0 0 4 8"},
};

// Rows build this by position, as in {Band::Banda1, L}, so the order of the two fields matters.
struct Pressione {
    Band banda;
    MouseButton tasto;
};

// Presses from the state the window opens in, with automatic recalculation off.
struct CasoBande {
    const char* nome;
    // Order matters, because a press can change other bands. In Band3HeldAsDigitMovesOn band 4
    // appears and band 3 drops from gold (11) to 0, since a digit cannot be gold. A right press
    // then takes it to 9, removing band 4 leaves that 9 in place, and the last left press moves it
    // on to silver (10).
    std::vector<Pressione> pressioni;
    // "scuro" is the colour band 1 has in the window's design. It lasts until that band is
    // redrawn, after which the same index 1 reads "marrone".
    const char* bande;
    // Needed beside the colours, which cannot tell all states apart: at 20% and at 50% band 5
    // reads "-", and only its index, 9 or 8, differs. The starting state is "1 0 11 12 9 8", 10 x
    // 0.1 = 1 ohm at 20%.
    const char* indici;
};

namespace tasti {
// Steps the band forward through its indices, passing over those it may not hold: band 3 as a
// multiplier goes from 7 to 10.
inline constexpr auto L = MouseButton::Left;
// Steps back and wraps: band 2 goes from 0 to 9, and band 1 from 1 to 9, since it never takes 0.
inline constexpr auto R = MouseButton::Right;
// Does not step the band, yet is not without effect: on band 1 it redraws the colour, and on an
// absent band 4 it moves the tolerance from 20% (9) to gold (1).
inline constexpr auto M = MouseButton::Middle;
}  // namespace tasti

// The table is built by a lambda called on the spot, which keeps the using directive, and with it
// the one-letter names, out of the sources that include this header.
inline const std::vector<CasoBande> EsempiPressioni = [] {
    using namespace tasti;
    // The rows with nine presses use the count constructor, in parentheses. Nine left presses take
    // band 1 through 2 to 9 and back to 1, and band 3 through 0 to 7 and then to 10.
    return std::vector<CasoBande>{
            CasoBande{"Band1LeftReplacesDesignColour", {{Band::Banda1, L}}, "rosso nero oro - - -", "2 0 11 12 9 8"},
            CasoBande{"Band1RightGivesWhite", {{Band::Banda1, R}}, "bianco nero oro - - -", "9 0 11 12 9 8"},
            CasoBande{"Band1NeverBlack", std::vector<Pressione>(9, {Band::Banda1, L}), "marrone nero oro - - -",
                      "1 0 11 12 9 8"},
            CasoBande{"Band2DoubleClickIsTwoSteps", {{Band::Banda2, L}, {Band::Banda2, L}}, "scuro rosso oro - - -",
                      "1 2 11 12 9 8"},
            CasoBande{"Band2RightWraps", {{Band::Banda2, R}}, "scuro bianco oro - - -", "1 9 11 12 9 8"},
            CasoBande{"Band3LeftFromGold", {{Band::Banda3, L}}, "scuro nero nero - - -", "1 0 0 12 9 8"},
            CasoBande{"Band3RightFromGold", {{Band::Banda3, R}}, "scuro nero argento - - -", "1 0 10 12 9 8"},
            CasoBande{"Band3RightSkipsGreyAndWhite", {{Band::Banda3, R}, {Band::Banda3, R}}, "scuro nero viola - - -",
                      "1 0 7 12 9 8"},
            CasoBande{"Band3LeftSkipsGreyAndWhite", std::vector<Pressione>(9, {Band::Banda3, L}), "scuro nero argento - - -",
                      "1 0 10 12 9 8"},
            CasoBande{"Band4LeftAppearsBlack", {{Band::Banda4, L}}, "scuro nero nero nero rosso -", "1 0 0 0 2 8"},
            CasoBande{"Band4RightIsGold", {{Band::Banda4, R}}, "scuro nero nero oro rosso -", "1 0 0 11 2 8"},
            CasoBande{"Band4AwayGivesGoldTolerance", {{Band::Banda4, R}, {Band::Banda4, L}}, "scuro nero nero - oro -",
                      "1 0 0 12 1 8"},
            CasoBande{"Band3IsADigitWithBand4", {{Band::Banda4, L}, {Band::Banda3, R}}, "scuro nero bianco nero rosso -",
                      "1 0 9 0 2 8"},
            CasoBande{"Band3HeldAsDigitMovesOn", {{Band::Banda4, L}, {Band::Banda3, R}, {Band::Banda4, R}, {Band::Banda3, L}},
                      "scuro nero argento - oro -", "1 0 10 12 1 8"},
            CasoBande{"Band5LeftFromTwentyIsSilver", {{Band::Banda5, L}}, "scuro nero oro - argento -", "1 0 11 12 0 8"},
            CasoBande{"Band5RightFromTwentyIsFifty", {{Band::Banda5, R}}, "scuro nero oro - - -", "1 0 11 12 8 8"},
            CasoBande{"Band5RedBringsBand4", {{Band::Banda5, L}, {Band::Banda5, L}, {Band::Banda5, L}},
                      "scuro nero nero nero rosso -", "1 0 0 0 2 8"},
            CasoBande{"Band6LeftBringsTheFiveBandCode", {{Band::Banda6, L}}, "scuro nero nero nero rosso nero",
                      "1 0 0 0 2 0"},
            CasoBande{"Band6RightIsWhite", {{Band::Banda6, R}}, "scuro nero nero nero rosso bianco", "1 0 0 0 2 7"},
            CasoBande{"Band6AwayAgain", {{Band::Banda6, R}, {Band::Banda6, L}}, "scuro nero nero nero rosso -", "1 0 0 0 2 8"},
            CasoBande{"Band5ToGoldRemovesBands4And6", {{Band::Banda6, L}, {Band::Banda5, R}}, "scuro nero nero - oro -",
                      "1 0 0 12 1 8"},
            CasoBande{"Band6KeepsAFiveBandTolerance",
                      {{Band::Banda5, R}, {Band::Banda5, R}, {Band::Banda6, L}},  // 0.05%, grey
                      "scuro nero nero nero grigio nero", "1 0 0 0 7 0"},
            CasoBande{"MiddleChangesNoIndex", {{Band::Banda1, M}, {Band::Banda2, M}, {Band::Banda3, M}},
                      "marrone nero oro - - -", "1 0 11 12 9 8"},
            CasoBande{"MiddleOnBand5AppliesTheRules", {{Band::Banda4, L}, {Band::Banda5, M}}, "scuro nero nero nero rosso -",
                      "1 0 0 0 2 8"},
        // The gold is given to an absent band, whose dotted outline stays.
            CasoBande{"MiddleOnBand4WithoutBand4", {{Band::Banda4, M}}, "scuro nero oro - ~oro -", "1 0 11 12 1 8"},
            CasoBande{"Band1MiddleRedrawsInTheTableBrown", {{Band::Banda1, M}}, "marrone nero oro - - -", "1 0 11 12 9 8"},
            CasoBande{"Band2LeftIsBrown", {{Band::Banda2, L}}, "scuro marrone oro - - -", "1 1 11 12 9 8"},
            CasoBande{"Band6MiddleStaysAbsent", {{Band::Banda6, M}}, "scuro nero oro - - -", "1 0 11 12 9 8"},
    };
}();

}  // namespace tarvelo::test
