// SPDX-License-Identifier: GPL-2.0-or-later
// Each refusal with the line under it that says why.
#include <gtest/gtest.h>

#include "case_names.h"
#include "colour_tables.h"
#include "events.h"
#include "series.h"

namespace tarvelo::test {
namespace {

using Righe = std::vector<std::string>;

// One row of the table. Both lists are compared whole, so a missing, extra or reordered line fails
// the row.
struct CasoRifiuto {
    const char* nome;
    const char* eventi;  // in the form LeggiEventi reads
    Righe messaggi;
    // Runs parallel to messaggi: in BothInOrder the first detail explains the value message and
    // the second the tolerance message.
    Righe dettagli;
};

class Rifiuti : public testing::TestWithParam<CasoRifiuto> {};

// The lists are read after the last event, so they hold what the whole sequence reported. In
// "v0.47\nUU" the first U goes through silently and the second is refused, which must leave
// exactly one message.
TEST_P(Rifiuti, SayWhy) {
    const auto& p = GetParam();
    Calcolo m;
    Esegui(m, p.eventi);
    EXPECT_EQ(m.w.messages, p.messaggi);
    EXPECT_EQ(m.w.details, p.dettagli);
}

// Unreadable, zero, negative and out-of-range values all share this message, so the detail is what
// tells these cases apart.
const std::string Valore = "Valore non valido!";
const std::string Leggibile = "Scrivi un numero di ohm, per esempio 4700, 4.7K, 4K7, 0,47 o 470R.";
// Takes precedence over the lowest value of the band code: 0 and -47 at five bands give this text,
// not CinqueBande.
const std::string Positivo = "Il valore deve essere maggiore di zero.";
// Three digits with the smallest multiplier give 100 × 0.01 = 1.00; with two digits the limit is
// 10 × 0.01 = 0.10, as the four-band text says.
const std::string CinqueBande = "Il valore più basso che il codice a cinque bande mostra è 1.00 Ω.";
const std::string Tolleranze = "Le tolleranze sono 50%, 20%, 10%, 5%, 2%, 1%, 0.5%, 0.25%, 0.1% e 0.05%.";

// The upper limit applies to the value after snapping. 95G at 10% lies nearer to 100G than to 82G,
// so it is refused although it is below 100G itself. UnknownCoefficient needs a tolerance below
// 5%, because at 5% and above a coefficient is dropped without a message.
INSTANTIATE_TEST_SUITE_P(
    Casi, Rifiuti,
    testing::Values(
        CasoRifiuto{"Unreadable", "vabc\nt5%\nB", {Valore}, {Leggibile}},
        CasoRifiuto{"Empty", "v\nt5%\nB", {Valore}, {Leggibile}},
        CasoRifiuto{"LoneComma", "v,\nt5%\nB", {Valore}, {Leggibile}},
        CasoRifiuto{"TwoCommas", "v4K7,0,\nt5%\nB", {Valore}, {Leggibile}},
        CasoRifiuto{"MinusBeforeLetterCode", "v-4K7\nt5%\nB", {Valore}, {Positivo}},
        CasoRifiuto{"Zero", "v0\nt5%\nB", {Valore}, {Positivo}},
        CasoRifiuto{"Negative", "v-47\nt10%\nB", {Valore}, {Positivo}},
        CasoRifiuto{"BelowFourBands", "v0.01\nt10%\nB", {Valore},
                    {"Il valore più basso che il codice a quattro bande mostra è 0.10 Ω."}},
        CasoRifiuto{"BelowThreeBands", "v0.01\nt20%\nB", {Valore},
                    {"Il valore più basso che il codice a tre bande mostra è 0.10 Ω."}},
        CasoRifiuto{"BelowFiveBands", "v0,47\nt1%\nB", {Valore}, {CinqueBande}},
        CasoRifiuto{"BelowFiveBandsLetterCode", "vR47\nt1%\nB", {Valore}, {CinqueBande}},
        CasoRifiuto{"FarBelowFiveBands", "v0.001\nt0.05%\nB", {Valore}, {CinqueBande}},
        CasoRifiuto{"ZeroAtFiveBands", "v0\nt0.1%\nB", {Valore}, {Positivo}},
        CasoRifiuto{"NegativeAtFiveBands", "v-47\nt1%\nB", {Valore}, {Positivo}},
        // The spins change nothing and say why.
        CasoRifiuto{"ToleranceSpinBelowFiveBands", "v0.47\nUU", {Valore}, {CinqueBande}},
        CasoRifiuto{"CoefficientSpinBelowFiveBands", "v0,47\nt5%\nd", {Valore}, {CinqueBande}},
        CasoRifiuto{"AboveFiveBands", "v99G\nt1%\nB", {Valore},
                    {"Con tolleranza 1% il valore più alto che il codice mostra è 97.6 GΩ."}},
        CasoRifiuto{"AboveFourBands", "v95G\nt10%\nB", {Valore},
                    {"Con tolleranza 10% il valore più alto che il codice mostra è 82 GΩ."}},
        CasoRifiuto{"FarAbove", "v1E300\nt50%\nB", {Valore},
                    {"Con tolleranza 50% il valore più alto che il codice mostra è 47 GΩ."}},
        CasoRifiuto{"UnknownTolerance", "v4700\nt3\nB", {"Tolleranza non valida!"}, {Tolleranze}},
        CasoRifiuto{"BothInOrder", "vabc\nt3\nB", {Valore, "Tolleranza non valida!"}, {Leggibile, Tolleranze}},
        CasoRifiuto{"UnknownCoefficient", "v4700\nt2%\nc30\nB", {"Coefficiente di temperatura non valido!"},
                    {"I coefficienti sono 200ppm, 100ppm, 50ppm, 25ppm, 15ppm, 10ppm, 5ppm e 1ppm."}}),
    NomeDelCaso{});

// The highest value a refusal names does convert at its tolerance, and the
// next standard value, in the decade above, is refused.
TEST(Rifiuti, TheHighestValueNamedIsTheHighestShown) {
    for (std::size_t t = 0; t < TestiToll.size(); ++t) {
        const auto serie = SerieToll(static_cast<int>(t));
        const std::string toll(TestiToll[t]);
        // Appended piece by piece: GCC 12 at -O3 warns falsely on a chain of +.
        std::string eventi("v");
        // The series hold three-digit numbers, so E8 puts the last one in the top decade: 976E8 is
        // 97.6 GΩ and 470E8 is 47 GΩ.
        eventi.append(std::to_string(serie.back())).append("E8\nt").append(toll).append("\nB");
        Calcolo alto;
        Esegui(alto, eventi);
        EXPECT_TRUE(alto.w.messages.empty()) << toll;
        Calcolo oltre;
        // 1E11 is 100 GΩ, the 100 that opens the decade after the top one.
        Esegui(oltre, std::string("v1E11\nt").append(toll).append("\nB"));
        // Stops here if no refusal came, because a detail is indexed right after.
        ASSERT_EQ(oltre.w.messages, Righe{Valore}) << toll;
        // The texts for the lower limit say "basso", so finding "alto" proves that the upper limit
        // was the reason.
        EXPECT_NE(oltre.w.details[0].find("alto"), std::string::npos) << toll;
    }
}

}  // namespace
}  // namespace tarvelo::test
