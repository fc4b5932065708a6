// SPDX-License-Identifier: GPL-2.0-or-later
// Value and tolerance texts made from a number chosen first, in the forms a
// user may write it, and texts made to be refused.
#include "known_texts.h"

#include <array>
#include <vector>

#include "reference_series.h"

namespace tarvelo::test {

namespace {

using oracolo::Lettura;
using oracolo::Numero;

// The significant digits of the numbers worth trying, first digit at 10^0.
const std::vector<std::string>& Cifre() {
    // Built on the first call and then shared. ValoreNoto picks by position modulo the size, so
    // adding, removing or reordering entries changes what stored event bytes stand for.
    static const std::vector<std::string> cifre = [] {
        std::vector<std::string> c{
            "1",    "101",  "47",  "475",  "4696", "1029", "9885", "1024", "1026", "9884", "7349", "7351",
            "9099", "9101", "999", "9995", "9999", "1001", "995",  "11",   "12",   "1011", "988",  "9765",
        };
        // Every halfway point of every series, to the next decade as well.
        for (const int toll : {8, 9, 0, 1, 2, 3, 4}) {
            const auto serie = SerieDiRiferimento(toll);
            for (std::size_t i = 0; i < serie.size(); ++i) {
                const int a = serie[i];
                const int b = i + 1 < serie.size() ? serie[i + 1] : 1000;
                // An odd sum has its half written as one more digit: 475 and 486 give 480 and then
                // "5", so "4805" stands for 480.5. Only the digits matter, as the decade is chosen
                // later.
                c.push_back(std::to_string((a + b) / 2) + ((a + b) % 2 == 0 ? "" : "5"));
                c.push_back(std::to_string(a));
            }
        }
        // "470" becomes "47", since with the zero left on Fisso would write "4.70" at exponent 0.
        // Duplicates that arise stay in the list.
        for (std::string& x : c) {
            while (x.size() > 1 && x.back() == '0') x.pop_back();
        }
        return c;
    }();
    return cifre;
}

std::string ConVirgola(std::string t) {
    for (char& c : t) {
        if (c == '.') c = ',';
    }
    return t;
}

// The number over 10^potenza, and its whole and fractional digits.
std::pair<std::string, std::string> Parti(Numero n, int potenza) {
    // n is a copy, so lowering its exponent does not reach the caller. 4700 with potenza 3 becomes
    // 4.7 and splits into "4" and "7".
    if (!n.Zero()) n.esponente -= potenza;
    const std::string f = Fisso(n);
    const auto punto = f.find('.');
    if (punto == std::string::npos) return {f, ""};
    return {f.substr(0, punto), f.substr(punto + 1)};
}

// The largest prefix the number reaches: K, M or G, or none.
std::pair<char, int> Prefisso(const Numero& n) {
    // esponente is the place of the first digit, so 999 (exponent 2) gets no prefix and 1000 gets
    // K. Above G the whole part just grows: exponent 12 gives four whole digits.
    if (n.esponente >= 9) return {'G', 9};
    if (n.esponente >= 6) return {'M', 6};
    if (n.esponente >= 3) return {'K', 3};
    return {'\0', 0};
}

// The letter stands where the point would: 4700 gives "4K7", 470 gives "470R0" and 0.47 gives
// "R47".
std::string CodiceLettera(const Numero& n) {
    auto [lettera, potenza] = Prefisso(n);
    if (lettera == '\0') lettera = 'R';
    auto [intere, frazione] = Parti(n, potenza);
    if (frazione.empty()) frazione = "0";
    if (intere == "0") intere.clear();
    return intere + lettera + frazione;
}

std::string ConPrefisso(const Numero& n, bool virgola, const std::string& dopo) {
    const auto [lettera, potenza] = Prefisso(n);
    auto [intere, frazione] = Parti(n, potenza);
    std::string t = intere + (frazione.empty() ? "" : (virgola ? "," : ".") + frazione);
    return lettera == '\0' ? t + dopo + "W" : t + dopo + lettera;
}

// quale runs from 0 to 7. Whether f already has a point decides some forms, so that the clash is
// there either way: case 1 makes "4.7,5" from 4.7 and "470.0,5" from 470.
std::string Rifiutato(const Numero& n, int quale) {
    const std::string f = Fisso(n);
    const bool punto = f.find('.') != std::string::npos;
    switch (quale) {
        case 0: return ConVirgola(f) + (punto ? "," : ",0,");
        case 1: return punto ? f + ",5" : f + ".0,5";
        case 2: return f + "M2K";
        case 3: return f + ".5.";
        case 4: return "--" + f;
        case 5: return f + "E";
        case 6: return CodiceLettera(n) + ",0,";  // the letter code drops what follows: two commas still refuse
        default: return ",";
    }
}

}  // namespace

// Plain notation without an exponent, from digits whose first stands at 10^esponente. "47" gives
// "4700" at 3, "4.7" at 0 and "0.0047" at -3.
std::string Fisso(const Numero& n) {
    if (n.Zero()) return "0";
    std::string r = n.negativo ? "-" : "";
    if (n.esponente < 0) return r + "0." + std::string(static_cast<std::size_t>(-n.esponente - 1), '0') + n.cifre;
    const auto intere = static_cast<std::size_t>(n.esponente) + 1;
    std::string c = n.cifre;
    if (c.size() < intere) c.resize(intere, '0');
    r += c.substr(0, intere);
    if (c.size() > intere) r += "." + c.substr(intere);
    return r;
}

// The low four bits of decadeEForma set the exponent, from -3 to 12, the next three the form, and
// the top bit a variant of it. The text is returned with the reading expected of it, so a new form
// must keep the two in step.
TestoNoto ValoreNoto(std::uint16_t numero, std::uint8_t decadeEForma) {
    const auto& tutte = Cifre();
    Numero n;
    n.cifre = tutte[numero % tutte.size()];
    n.esponente = (decadeEForma & 0x0F) - 3;
    const Lettura letto{Lettura::Esito::Letto, n};
    const std::string f = Fisso(n);
    // The exponent for the digits taken as a whole number: "47" at exponent 3 needs 3 - 2 + 1 = 2,
    // written "47e2".
    const std::string esponente = std::to_string(n.esponente - static_cast<int>(n.cifre.size()) + 1);
    switch ((decadeEForma >> 4) & 0x07) {
        case 0: return {(decadeEForma & 0x80) ? ConVirgola(f) : f, letto};
        case 1: {
            const std::string mantissa = n.cifre.substr(0, 1) + (n.cifre.size() > 1 ? "." + n.cifre.substr(1) : "");
            return {mantissa + "E" + std::to_string(n.esponente), letto};
        }
        case 2: return {(decadeEForma & 0x80) ? n.cifre + "e" + esponente : "00" + f, letto};
        case 3: return {ConPrefisso(n, (decadeEForma & 0x80) != 0, ""), letto};
        case 4: return {ConPrefisso(n, false, " ") + ((decadeEForma & 0x80) ? "W" : ""), letto};
        case 5: return {((decadeEForma & 0x80) ? "+" : "") + CodiceLettera(n), letto};
        case 6: {
            // "470R" for whole ohms below a thousand; blanks in the digits otherwise.
            const bool intero = f.find('.') == std::string::npos && n.esponente < 3;
            if (intero && (decadeEForma & 0x80)) return {f + "R", letto};
            // 4700 becomes " 4 700%" or " 4 700W7", and the expected reading is still 4700.
            return {" " + f.substr(0, 1) + " " + f.substr(1) + ((decadeEForma & 0x80) ? "W7" : "%"), letto};
        }
        // The decade's low three bits choose the refusal and the top bit flips the lowest of them:
        // 0x72 gives case 2, 0xF2 case 3.
        default: return {Rifiutato(n, (decadeEForma & 0x07) ^ (decadeEForma >> 7)), {Lettura::Esito::Illeggibile, {}}};
    }
}

// The low four bits pick the number and the next three its form; the top bit has no effect.
// Choices 10 to 15 come from Altre and are returned as they stand, whatever the form bits say.
std::string TollNota(std::uint8_t scelta) {
    static constexpr std::array<const char*, 10> Numeri{"10", "5", "2", "1", "0.5", "0.25", "0.1", "0.05", "50", "20"};
    static constexpr std::array<const char*, 6> Altre{"3", "1.5", "0,3", "abc", "5,0,", "0.55"};
    const std::size_t i = scelta % 16;
    if (i >= Numeri.size()) return Altre[i - Numeri.size()];
    const std::string n = Numeri[i];
    const bool punto = n.find('.') != std::string::npos;
    switch (scelta / 16 % 8) {
        case 0: return n + "%";
        case 1: return n;
        // 0x24 turns "0.5" into "0,5", and 0x20 turns "10" into "10,0".
        case 2: return punto ? ConVirgola(n) : n + ",0";
        case 3: return punto ? n + "0" : n + ".0";
        case 4: return " " + n + " %";
        case 5: return "0" + n;
        case 6: return n + "E0";
        // Drops the leading zero, so 0x74 gives ".5"; numbers from 1 up have none to drop and get
        // the percent sign.
        default: return n.starts_with("0.") ? n.substr(1) : n + "%";
    }
}

}  // namespace tarvelo::test
