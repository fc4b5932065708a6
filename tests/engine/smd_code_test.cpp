// SPDX-License-Identifier: GPL-2.0-or-later
// SMD codes both ways: each rule, each refusal with its text, and the round trip over every series.
#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <string>

#include "case_names.h"
#include "decimal.h"
#include "reference_series.h"
#include "smd_code.h"
#include "smd_text.h"
#include "value_text.h"

namespace tarvelo::test {
namespace {

// The double nearest to a decimal written out, by the C library, not the engine.
double Esatto(const std::string& testo) {
    // No end pointer is taken, so a mistyped number in a table shows up as a wrong value and not
    // as a parse error.
    return std::strtod(testo.c_str(), nullptr);
}

// One code that must be accepted, with everything derived from it: kind, value, description and
// the text for the main window.
struct CasoLettura {
    const char* nome;
    const char* codice;
    TipoCodiceSMD tipo;
    const char* valore;       // exact decimal, ohms
    const char* descrizione;  // what the window shows
    // Compared to the letter, including the blank that opens " 10 KW". W takes the place of Ω
    // here. Blank for a jumper, where it is not checked.
    const char* perValue;     // what "Mostra sul resistore" writes into Value
};

class LetturaCodici : public testing::TestWithParam<CasoLettura> {};

// An accepted code has a reading and an empty refusal; RifiutiCodici checks the opposite pair.
TEST_P(LetturaCodici, ReadsTheExactValueAndSaysHow) {
    const auto& p = GetParam();
    const LetturaSMD l = LeggiCodiceSMD(p.codice);
    // Must stop the row on failure, because the reading is dereferenced below. The refusal text is
    // printed to say which rule turned the code down.
    ASSERT_TRUE(l.codice) << l.rifiuto;
    EXPECT_EQ(l.rifiuto, "");
    EXPECT_EQ(l.codice->tipo, p.tipo);
    // Exact equality on purpose: 68X must give the double nearest to 49.9, not a product of 499
    // and an inexact 0.1 that may land one step beside it.
    EXPECT_EQ(l.codice->valore, Esatto(p.valore));
    EXPECT_EQ(DescriviLettura(*l.codice), p.descrizione);
    // A jumper has no value to hand to the main window, so its text is not asked for.
    if (p.tipo != TipoCodiceSMD::Ponticello) {
        EXPECT_EQ(TestoValoreSMD(*l.codice), p.perValue);
    }
}

// Short names for the rows. Tre and Quattro also cover the codes with an R, which are told apart
// by their length: 4R7 is Tre and 49R9 is Quattro.
constexpr auto Tre = TipoCodiceSMD::TreCifre;
constexpr auto Quattro = TipoCodiceSMD::QuattroCifre;
constexpr auto Eia = TipoCodiceSMD::EIA96;
constexpr auto Zero = TipoCodiceSMD::Ponticello;

// In an all-digit code the last digit counts zeros: 470 is 47 × 1 = 47 Ω, and 4992 is 499 × 100 =
// 49900 Ω. Two digits and a closing letter are EIA-96 even when the letter is R: 47R takes the
// 47th value of E96, 301, times 0.01, which is 3.01 Ω. 100R has three digits before the R, so
// there it is the decimal point. The digits written decide those shown: 1R00 gives 1.00 Ω.
INSTANTIATE_TEST_SUITE_P(
    Casi, LetturaCodici,
    testing::Values(
        CasoLettura{"ThreeDigits103", "103", Tre, "10000", "10 KΩ\nCodice a tre cifre: 10 × 1000\nTolleranza: 5%",
                    " 10 KW"},
        CasoLettura{"ThreeDigits470", "470", Tre, "47", "47 Ω\nCodice a tre cifre: 47 × 1\nTolleranza: 5%", " 47 W"},
        CasoLettura{"ThreeDigits100", "100", Tre, "10", "10 Ω\nCodice a tre cifre: 10 × 1\nTolleranza: 5%", " 10 W"},
        CasoLettura{"ThreeDigitsEndingIn9", "109", Tre, "1e10",
                    "10 GΩ\nCodice a tre cifre: 10 × 1000000000\nTolleranza: 5%", " 10 GW"},
        CasoLettura{"FourDigits1002", "1002", Quattro, "10000",
                    "10.0 KΩ\nCodice a quattro cifre: 100 × 100\nTolleranza: 1%", "10.0 KW"},
        CasoLettura{"FourDigits4992IsExact", "4992", Quattro, "49900",
                    "49.9 KΩ\nCodice a quattro cifre: 499 × 100\nTolleranza: 1%", "49.9 KW"},
        CasoLettura{"FourDigitsHighest", "9999", Quattro, "999e9",
                    "999 GΩ\nCodice a quattro cifre: 999 × 1000000000\nTolleranza: 1%", "999 GW"},
        CasoLettura{"R4R7", "4R7", Tre, "4.7", "4.7 Ω\nCodice a tre cifre, la R è la virgola\nTolleranza: 5%", "4.7 W"},
        CasoLettura{"RR47", "R47", Tre, "0.47", "0.47 Ω\nCodice a tre cifre, la R è la virgola\nTolleranza: 5%",
                    "0.47 W"},
        CasoLettura{"RR05", "R05", Tre, "0.05", "0.05 Ω\nCodice a tre cifre, la R è la virgola\nTolleranza: 5%",
                    "0.05 W"},
        CasoLettura{"R1R00EveryDigitCounts", "1R00", Quattro, "1",
                    "1.00 Ω\nCodice a quattro cifre, la R è la virgola\nTolleranza: 1%", "1.00 W"},
        CasoLettura{"R49R9", "49R9", Quattro, "49.9",
                    "49.9 Ω\nCodice a quattro cifre, la R è la virgola\nTolleranza: 1%", "49.9 W"},
        CasoLettura{"RR010", "R010", Quattro, "0.01",
                    "0.010 Ω\nCodice a quattro cifre, la R è la virgola\nTolleranza: 1%", "0.010 W"},
        CasoLettura{"R100RAtTheEnd", "100R", Quattro, "100",
                    "100 Ω\nCodice a quattro cifre, la R è la virgola\nTolleranza: 1%", "100 W"},
        CasoLettura{"Eia01C", "01C", Eia, "10000", "10.0 KΩ\nCodice EIA-96: 01 è 100, C è × 100\nTolleranza: 1%",
                    "10.0 KW"},
        CasoLettura{"Eia68X", "68X", Eia, "49.9", "49.9 Ω\nCodice EIA-96: 68 è 499, X è × 0.1\nTolleranza: 1%",
                    "49.9 W"},
        CasoLettura{"Eia68SAlternate", "68S", Eia, "49.9", "49.9 Ω\nCodice EIA-96: 68 è 499, S è × 0.1\nTolleranza: 1%",
                    "49.9 W"},
        CasoLettura{"Eia01R", "01R", Eia, "1", "1.00 Ω\nCodice EIA-96: 01 è 100, R è × 0.01\nTolleranza: 1%", "1.00 W"},
        CasoLettura{"Eia47RIsNot47Ohm", "47R", Eia, "3.01",
                    "3.01 Ω\nCodice EIA-96: 47 è 301, R è × 0.01\nTolleranza: 1%", "3.01 W"},
        CasoLettura{"Eia01Y", "01Y", Eia, "1", "1.00 Ω\nCodice EIA-96: 01 è 100, Y è × 0.01\nTolleranza: 1%", "1.00 W"},
        CasoLettura{"Eia01HAlternate", "01H", Eia, "1000", "1.00 KΩ\nCodice EIA-96: 01 è 100, H è × 10\nTolleranza: 1%",
                    "1.00 KW"},
        CasoLettura{"EiaLowestZ", "01Z", Eia, "0.1", "0.100 Ω\nCodice EIA-96: 01 è 100, Z è × 0.001\nTolleranza: 1%",
                    "0.100 W"},
        CasoLettura{"EiaA", "01A", Eia, "100", "100 Ω\nCodice EIA-96: 01 è 100, A è × 1\nTolleranza: 1%", "100 W"},
        CasoLettura{"EiaD", "01D", Eia, "100000", "100 KΩ\nCodice EIA-96: 01 è 100, D è × 1000\nTolleranza: 1%",
                    "100 KW"},
        CasoLettura{"EiaE", "01E", Eia, "1e6", "1.00 MΩ\nCodice EIA-96: 01 è 100, E è × 10000\nTolleranza: 1%",
                    "1.00 MW"},
        CasoLettura{"EiaHighestF", "96F", Eia, "97.6e6",
                    "97.6 MΩ\nCodice EIA-96: 96 è 976, F è × 100000\nTolleranza: 1%", "97.6 MW"},
        CasoLettura{"Jumper0", "0", Zero, "0", "0 Ω\nPonticello\nTolleranza: nessuna", ""},
        CasoLettura{"Jumper00", "00", Zero, "0", "0 Ω\nPonticello\nTolleranza: nessuna", ""},
        CasoLettura{"Jumper000", "000", Zero, "0", "0 Ω\nPonticello\nTolleranza: nessuna", ""},
        CasoLettura{"Jumper0000", "0000", Zero, "0", "0 Ω\nPonticello\nTolleranza: nessuna", ""},
        CasoLettura{"LowerCaseAndBlanks", "  4r7 ", Tre, "4.7",
                    "4.7 Ω\nCodice a tre cifre, la R è la virgola\nTolleranza: 5%", "4.7 W"},
        CasoLettura{"LowerCaseEia", "\t01c", Eia, "10000",
                    "10.0 KΩ\nCodice EIA-96: 01 è 100, C è × 100\nTolleranza: 1%", "10.0 KW"}),
    NomeDelCaso{});

// Has the same name as the struct in refusals_test.cpp but other fields. Each sits in an unnamed
// namespace, so the two types stay separate as long as the files are compiled as separate
// translation units.
struct CasoRifiuto {
    const char* nome;
    const char* codice;
    // The complete text, so a code that is refused for the wrong reason fails too.
    const char* rifiuto;
};

class RifiutiCodici : public testing::TestWithParam<CasoRifiuto> {};

// A refused code must give no reading at all, not a partial one next to the text.
TEST_P(RifiutiCodici, SayWhyInOneLine) {
    const auto& p = GetParam();
    const LetturaSMD l = LeggiCodiceSMD(p.codice);
    EXPECT_FALSE(l.codice);
    EXPECT_EQ(l.rifiuto, p.rifiuto);
}

// For a wrong length, a foreign character or a second R. It comes before the rule on short codes:
// RR has two characters but gets this text, not CortoConR.
const char* const Generico = "Un codice SMD ha da una a quattro cifre, con al più una R";
// Blanks at the ends are dropped first, so a text of blanks counts as empty. A blank inside, as in
// "1 03", is not dropped and gets Generico.
const char* const Vuoto = "Scrivi un codice SMD, per esempio 103, 4R7, 1002 o 01C";
// Applies to a closing R as well: 99R is taken as place 99 of EIA-96 and refused, not read as 99
// Ω.
const char* const Fuori96 = "EIA-96 va da 01 a 96";
// Read by the digit rule, 047 would mean 04 × 10000000, so a leading zero is refused instead of
// being taken for 47 Ω. 0R47 is refused too; the accepted spelling is R47.
const char* const Zeri = "Solo il ponticello (0, 00, 000, 0000) e i codici EIA-96 cominciano con 0";
// 47 is not taken as 47 Ω, which is written 470.
const char* const Corti = "Con una o due cifre si scrive solo il ponticello: 0 o 00";
// R and 4R are too short for the decimal form, whose shortest codes have three characters, such as
// 4R7.
const char* const CortoConR = "Un codice con la R ha tre o quattro caratteri";

// The letter rows separate two faults. In 01Q the letter stands in the right place but is no
// multiplier; in 4K7, 1A, A01 and 10C2 it stands in the wrong place, whether or not it is a
// multiplier. A lower-case letter is named in capitals, so 01g reports G. R00 and R000 would read
// as zero and are pointed to the jumper spellings.
INSTANTIATE_TEST_SUITE_P(
    Casi, RifiutiCodici,
    testing::Values(
        CasoRifiuto{"Empty", "", Vuoto}, CasoRifiuto{"OnlyBlanks", "  \t ", Vuoto},
        CasoRifiuto{"FiveDigits", "12345", Generico}, CasoRifiuto{"TwoRs", "4R7R", Generico},
        CasoRifiuto{"TwoRsShort", "RR", Generico}, CasoRifiuto{"Point", "4.7", Generico},
        CasoRifiuto{"InnerBlank", "1 03", Generico}, CasoRifiuto{"OhmSign", "4R7Ω", Generico},
        CasoRifiuto{"Sign", "-103", Generico}, CasoRifiuto{"Eia00", "00A", Fuori96},
        CasoRifiuto{"Eia97", "97A", Fuori96}, CasoRifiuto{"Eia99R", "99R", Fuori96},
        CasoRifiuto{"EiaLetterQ", "01Q",
                    "La lettera Q non è un moltiplicatore EIA-96: Z, Y o R, X o S, A, B o H, C, D, E, F"},
        CasoRifiuto{"EiaLetterLowerG", "01g",
                    "La lettera G non è un moltiplicatore EIA-96: Z, Y o R, X o S, A, B o H, C, D, E, F"},
        CasoRifiuto{"LetterCodeOfValue", "4K7", "La lettera K sta solo in fondo a un codice EIA-96, dopo due cifre"},
        CasoRifiuto{"LetterAfterOneDigit", "1A", "La lettera A sta solo in fondo a un codice EIA-96, dopo due cifre"},
        CasoRifiuto{"LetterFirst", "A01", "La lettera A sta solo in fondo a un codice EIA-96, dopo due cifre"},
        CasoRifiuto{"LetterInFour", "10C2", "La lettera C sta solo in fondo a un codice EIA-96, dopo due cifre"},
        CasoRifiuto{"LeadingZeroThree", "047", Zeri}, CasoRifiuto{"LeadingZeroFour", "0470", Zeri},
        CasoRifiuto{"LeadingZeroR", "0R47", Zeri}, CasoRifiuto{"OneDigit", "5", Corti},
        CasoRifiuto{"TwoDigits", "47", Corti}, CasoRifiuto{"LoneR", "R", CortoConR},
        CasoRifiuto{"TwoCharactersR", "4R", CortoConR},
        CasoRifiuto{"ZeroWithR", "R00", "Il ponticello si scrive 0, 00, 000 o 0000, senza la R"},
        CasoRifiuto{"ZeroWithRFour", "R000", "Il ponticello si scrive 0, 00, 000 o 0000, senza la R"}),
    NomeDelCaso{});

// One value text that can be read, with the answer for all three kinds of code.
struct CasoScrittura {
    const char* nome;
    const char* valore;  // as typed into the value edit
    // Three lines in a fixed order: three digits, four digits, EIA-96. Each carries a code, with
    // any second spelling in brackets, or the reason why there is none.
    const char* righe;   // what the window shows
};

class ScritturaCodici : public testing::TestWithParam<CasoScrittura> {};

// The refusal for the whole answer stays empty here even when no kind can write the value, as with
// 12.34. It is kept for texts that give no usable value, while a missing code is explained on its
// own line.
TEST_P(ScritturaCodici, WritesEachKindOrSaysWhyNot) {
    const auto& p = GetParam();
    const CodiciSMD c = ScriviCodiciSMD(p.valore);
    EXPECT_EQ(c.rifiuto, "");
    EXPECT_EQ(DescriviCodici(c), p.righe);
}

// Codes are written for the exact value or not at all: 49.9K has no three-digit code and is not
// rounded to 50K. 470R gives 471 (47 × 10) but 4700 (470 × 1), since the four-digit code holds one
// more digit. For EIA-96 the reasons have an order: significant digits, then the series, then the
// decades. So 99G, which is also above 97.6 MΩ, is reported as not in E96, while 100M, whose
// digits are in E96, is reported as outside the decades.
INSTANTIATE_TEST_SUITE_P(
    Casi, ScritturaCodici,
    testing::Values(
        CasoScrittura{"TenKilohm", "10K", "Tre cifre (5%): 103\nQuattro cifre (1%): 1002\nEIA-96 (1%): 01C"},
        CasoScrittura{"E96ValueNeverANeighbour", "49.9K",
                      "Tre cifre (5%): 49.9 kΩ ha tre cifre significative: il codice a tre cifre ne ha due\n"
                      "Quattro cifre (1%): 4992\nEIA-96 (1%): 68C"},
        CasoScrittura{"ThreeSignificantDigits", "4K75",
                      "Tre cifre (5%): 4.75 kΩ ha tre cifre significative: il codice a tre cifre ne ha due\n"
                      "Quattro cifre (1%): 4751\nEIA-96 (1%): 66B (o 66H)"},
        CasoScrittura{
            "NotInE96", "4K7",
            "Tre cifre (5%): 472\nQuattro cifre (1%): 4701\nEIA-96 (1%): 4.7 kΩ non è un valore della serie E96"},
        CasoScrittura{
            "MainWindowText", "4.7 KW",
            "Tre cifre (5%): 472\nQuattro cifre (1%): 4701\nEIA-96 (1%): 4.7 kΩ non è un valore della serie E96"},
        CasoScrittura{
            "LowerCaseAsValueTypesIt", "4k7",
            "Tre cifre (5%): 472\nQuattro cifre (1%): 4701\nEIA-96 (1%): 4.7 kΩ non è un valore della serie E96"},
        CasoScrittura{
            "RFormBelowTen", "4,7",
            "Tre cifre (5%): 4R7\nQuattro cifre (1%): 4R70\nEIA-96 (1%): 4.7 Ω non è un valore della serie E96"},
        CasoScrittura{
            "RFormBelowOne", "0,47",
            "Tre cifre (5%): R47\nQuattro cifre (1%): R470\nEIA-96 (1%): 0.47 Ω non è un valore della serie E96"},
        CasoScrittura{"RFormBelowHundred", "49.9",
                      "Tre cifre (5%): 49.9 Ω ha tre cifre significative: il codice a tre cifre ne ha due\n"
                      "Quattro cifre (1%): 49R9\nEIA-96 (1%): 68X (o 68S)"},
        CasoScrittura{
            "OhmLetter", "470R",
            "Tre cifre (5%): 471\nQuattro cifre (1%): 4700\nEIA-96 (1%): 470 Ω non è un valore della serie E96"},
        CasoScrittura{"OneOhm", "1", "Tre cifre (5%): 1R0\nQuattro cifre (1%): 1R00\nEIA-96 (1%): 01Y (o 01R)"},
        CasoScrittura{"Jumper", "0",
                      "Tre cifre (5%): 000\nQuattro cifre (1%): 0000\n"
                      "EIA-96 (1%): 0 Ω non ha un codice EIA-96: il ponticello si scrive 0, 00, 000 o 0000"},
        CasoScrittura{"TooManyDecimalsForThree", "0.047",
                      "Tre cifre (5%): 0.047 Ω ha tre decimali: il codice a tre cifre ne scrive al più due\n"
                      "Quattro cifre (1%): R047\nEIA-96 (1%): 0.047 Ω non è un valore della serie E96"},
        CasoScrittura{"TooManyDecimalsForFour", "0.0047",
                      "Tre cifre (5%): 0.0047 Ω ha quattro decimali: il codice a tre cifre ne scrive al più due\n"
                      "Quattro cifre (1%): 0.0047 Ω ha quattro decimali: il codice a quattro cifre ne scrive al più "
                      "tre\nEIA-96 (1%): 0.0047 Ω non è un valore della serie E96"},
        CasoScrittura{"BelowTheEiaLetters", "0.01",
                      "Tre cifre (5%): R01\nQuattro cifre (1%): R010\n"
                      "EIA-96 (1%): 0.01 Ω è fuori dalle decadi EIA-96: da 0.1 Ω (01Z) a 97.6 MΩ (96F)"},
        CasoScrittura{"AboveTheEiaLetters", "100M",
                      "Tre cifre (5%): 107\nQuattro cifre (1%): 1006\n"
                      "EIA-96 (1%): 100 MΩ è fuori dalle decadi EIA-96: da 0.1 Ω (01Z) a 97.6 MΩ (96F)"},
        CasoScrittura{"HighestEia", "97.6M",
                      "Tre cifre (5%): 97.6 MΩ ha tre cifre significative: il codice a tre cifre ne ha due\n"
                      "Quattro cifre (1%): 9765\nEIA-96 (1%): 96F"},
        CasoScrittura{"AboveThreeDigits", "100G",
                      "Tre cifre (5%): 100 GΩ supera 99 GΩ, il valore più alto del codice a tre cifre (999)\n"
                      "Quattro cifre (1%): 1009\n"
                      "EIA-96 (1%): 100 GΩ è fuori dalle decadi EIA-96: da 0.1 Ω (01Z) a 97.6 MΩ (96F)"},
        CasoScrittura{"HighestThreeDigits", "99G",
                      "Tre cifre (5%): 999\nQuattro cifre (1%): 9908\n"
                      "EIA-96 (1%): 99 GΩ non è un valore della serie E96"},
        CasoScrittura{"AboveFourDigits", "1E12",
                      "Tre cifre (5%): 1E12 Ω supera 99 GΩ, il valore più alto del codice a tre cifre (999)\n"
                      "Quattro cifre (1%): 1E12 Ω supera 999 GΩ, il valore più alto del codice a quattro cifre (9999)\n"
                      "EIA-96 (1%): 1E12 Ω è fuori dalle decadi EIA-96: da 0.1 Ω (01Z) a 97.6 MΩ (96F)"},
        CasoScrittura{
            "FourSignificantDigits", "12.34",
            "Tre cifre (5%): 12.34 Ω ha quattro cifre significative: il codice a tre cifre ne ha due\n"
            "Quattro cifre (1%): 12.34 Ω ha quattro cifre significative: il codice a quattro cifre ne ha tre\n"
            "EIA-96 (1%): 12.34 Ω ha quattro cifre significative: il codice EIA-96 ne ha tre"},
        CasoScrittura{"FarBelow", "1E-300",
                      "Tre cifre (5%): 1E-300 Ω ha 300 decimali: il codice a tre cifre ne scrive al più due\n"
                      "Quattro cifre (1%): 1E-300 Ω ha 300 decimali: il codice a quattro cifre ne scrive al più tre\n"
                      "EIA-96 (1%): 1E-300 Ω è fuori dalle decadi EIA-96: da 0.1 Ω (01Z) a 97.6 MΩ (96F)"}),
    NomeDelCaso{});

// Here the text itself fails, so the refusal is set for the whole answer and not kind by kind.
TEST(ScritturaCodici, RefusesAValueTextItCannotRead) {
    // An empty text, plain letters, two multiplier letters, and a comma mixed with a point.
    for (const char* testo : {"", "abc", "1M2K", "4,7.1"}) {
        const CodiciSMD c = ScriviCodiciSMD(testo);
        EXPECT_EQ(c.rifiuto, "Scrivi un numero di ohm, per esempio 4700, 4.7K, 4K7, 0,47 o 470R.") << testo;
    }
    // A negative number can be read, so it gets its own text and not the hint on how to write a
    // number.
    EXPECT_EQ(ScriviCodiciSMD("-47").rifiuto, "Il valore non può essere negativo");
    // The function for a single kind takes a number instead of a text and gives its refusal in
    // perche.
    EXPECT_EQ(ScriviCodiceSMD(TipoCodiceSMD::TreCifre, -1.0).perche, "Il valore non può essere negativo");
}

// Every value of each series in every decade that the EIA-96 letters cover:
// each code the value can be written in reads back as the very same value,
// and the kinds that must write it do.
class GiroCodiciSMD : public testing::TestWithParam<std::pair<const char*, std::span<const int>>> {};

// Writes each value in the three kinds, reads every code back, and then passes the reading through
// the text for the main window. Nothing may change on the way, so all comparisons of values are
// exact.
TEST_P(GiroCodiciSMD, EveryCodeReadsBackAsItsValue) {
    const auto serie = GetParam().second;
    for (const int m : serie) {
        // These are the exponents of the letters Z (× 0.001) to F (× 100000). With three-digit
        // entries they run from 100e-3 = 0.1 Ω to 976e5 = 97.6 MΩ for E96.
        for (int potenza = -3; potenza <= 5; ++potenza) {
            // Written as one decimal, such as 499e-1, so that it is rounded once on conversion.
            // Multiplying 499 by a power of ten in floating point could round twice and miss the
            // nearest double.
            const std::string esatto = std::to_string(m) + "e" + std::to_string(potenza);
            const double valore = Esatto(esatto);
            // A closing zero leaves two significant digits, which is all the three-digit code
            // holds: 470 fits, 475 does not. No other limit interferes in these decades, since the
            // smallest such values, like 470e-3 = 0.47, need at most two decimals.
            const bool dueCifre = m % 10 == 0;
            // Looked up for each value, because the name of the series does not settle it: E24 has
            // 110, which is in E96, and 470, which is not.
            const bool inE96 = std::find(RifE96.begin(), RifE96.end(), m) != RifE96.end();
            // In the order of TipiScritti, by which it is indexed below. The middle entry is true
            // throughout: four digits can write any three-digit entry here, down to three decimals
            // as in R475.
            const std::array<bool, 3> atteso{dueCifre, true, inE96};
            for (std::size_t k = 0; k < TipiScritti.size(); ++k) {
                const CodiceScritto c = ScriviCodiceSMD(TipiScritti[k], valore);
                EXPECT_EQ(!c.codice.empty(), atteso[k]) << esatto << " kind " << k << ": " << c.perche;
                // Code and reason exclude each other: one of the two is filled and the other
                // empty.
                EXPECT_EQ(c.codice.empty(), !c.perche.empty()) << esatto;
                // The second spelling uses the other letter for the same multiplier, as 68S does
                // for 68X, and must read back just like the first.
                for (const std::string& codice : {c.codice, c.alternativa}) {
                    // Empty when the kind cannot write the value or has no second spelling.
                    // Reading it would only give the refusal for an empty code.
                    if (codice.empty()) continue;
                    const LetturaSMD l = LeggiCodiceSMD(codice);
                    // A failure here ends the test for the whole series, not just for this value;
                    // the message names the value and the code that broke it.
                    ASSERT_TRUE(l.codice) << esatto << " -> " << codice << ": " << l.rifiuto;
                    EXPECT_EQ(l.codice->valore, valore) << esatto << " -> " << codice;
                    // The kind matters because three-digit and EIA-96 codes have the same length.
                    // If 47 Ω were written 47R, it would read back as EIA-96 and 3.01 Ω.
                    EXPECT_EQ(l.codice->tipo, TipiScritti[k]) << codice;
                    // What the main window is given reads back as the same decimal.
                    const auto letto = LeggiTestoValore(TestoValoreSMD(*l.codice));
                    ASSERT_TRUE(letto) << codice;
                    // Normalizza turns the decimal that was read into the double to compare, so a
                    // text like "49.9 KW" must come back as exactly 49900.
                    EXPECT_EQ(Normalizza(*letto), valore) << codice << " -> " << TestoValoreSMD(*l.codice);
                }
            }
        }
    }
}

// The reference tables differ in length and hence in type, so each is passed as a span to fit one
// parameter type. The lambda names each run after its series instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Serie, GiroCodiciSMD,
    testing::Values(std::pair{"E3", std::span<const int>(RifE3)}, std::pair{"E6", std::span<const int>(RifE6)},
                    std::pair{"E12", std::span<const int>(RifE12)}, std::pair{"E24", std::span<const int>(RifE24)},
                    std::pair{"E48", std::span<const int>(RifE48)}, std::pair{"E96", std::span<const int>(RifE96)},
                    std::pair{"E192", std::span<const int>(RifE192)}),
    [](const auto& riga) { return std::string(riga.param.first); });

}  // namespace
}  // namespace tarvelo::test
