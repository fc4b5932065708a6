// SPDX-License-Identifier: GPL-2.0-or-later
// An independent reading of a combination's line: its formula worked out, its shown value and error.
#include "formula_check.h"

#include <cstdlib>
#include <string>

namespace tarvelo::test {

namespace {

constexpr std::string_view Serie = " + ";
constexpr std::string_view Parallelo = " \xE2\x88\xA5 ";

// Recursive descent: Espressione and Termine call each other and shorten t_ from the front as they
// accept text. After a success t_ holds what was not read, which LeggiRiga goes on with. The text
// must outlive the reader.
class Lettore {
public:
    explicit Lettore(std::string_view t) : t_(t) {}

    // One level allows one kind of link, so a mix of series and parallel needs parentheses.
    // Folding from the left is enough for longer chains: 10, 10 and 5 in parallel give 5, then
    // 2.5.
    std::optional<long double> Espressione() {
        auto v = Termine();
        if (!v) return std::nullopt;
        std::string_view legame;
        // A closing parenthesis or " =" ends the level without an error and is left for the caller
        // to judge.
        while (!t_.empty() && t_.front() == ' ' && !t_.starts_with(" =")) {
            const std::string_view l = t_.starts_with(Serie) ? Serie : t_.starts_with(Parallelo) ? Parallelo : "";
            if (l.empty() || (!legame.empty() && l != legame)) return std::nullopt;
            legame = l;
            t_.remove_prefix(l.size());
            const auto w = Termine();
            if (!w) return std::nullopt;
            v = l == Serie ? *v + *w : *v * *w / (*v + *w);
        }
        return v;
    }

    // Counts the single values read; parentheses add nothing.
    int parti = 0;
    std::string_view t_;

private:
    std::optional<long double> Termine() {
        if (t_.starts_with('(')) {
            t_.remove_prefix(1);
            const auto v = Espressione();
            if (!v || !t_.starts_with(')')) return std::nullopt;
            t_.remove_prefix(1);
            return v;
        }
        // The first 'W' closes the value, so "3.9 KW + 820 W" yields "3.9 KW" here. LeggiOhm
        // decides whether that piece is well formed.
        const auto fine = t_.find('W');
        if (fine == std::string_view::npos) return std::nullopt;
        const auto v = LeggiOhm(t_.substr(0, fine + 1));
        if (!v) return std::nullopt;
        t_.remove_prefix(fine + 1);
        ++parti;
        return static_cast<long double>(*v);
    }
};

}  // namespace

std::optional<double> LeggiOhm(std::string_view testo) {
    if (!testo.ends_with(" W") && !testo.ends_with("KW") && !testo.ends_with("MW") && !testo.ends_with("GW")) {
        return std::nullopt;
    }
    double fattore = 1;
    switch (testo[testo.size() - 2]) {
        case 'K': fattore = 1e3; break;
        case 'M': fattore = 1e6; break;
        case 'G': fattore = 1e9; break;
        default: break;
    }
    const std::string numero(testo.substr(0, testo.find(' ')));
    // Letting through digits and points alone keeps signs, exponents and hexadecimal away from
    // strtod. "4.7KW" fails here too, since without a blank the unit stays in numero. "1.2.3"
    // passes and is refused below, where strtod stops at the second point.
    if (numero.empty() || numero.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    char* fine = nullptr;
    const double v = std::strtod(numero.c_str(), &fine);
    if (*fine != '\0') return std::nullopt;
    return v * fattore;
}

// Nothing is compared here: formula and valore are returned side by side for the caller to judge.
// The example in the header gives formula 4720, parti 2, valore 4720 and errore 0.426.
std::optional<RigaLetta> LeggiRiga(std::string_view riga) {
    Lettore l(riga);
    const auto f = l.Espressione();
    if (!f || !l.t_.starts_with(" = ")) return std::nullopt;
    std::string_view resto = l.t_.substr(3);
    const auto aperta = resto.rfind(" (");
    if (aperta == std::string_view::npos || !resto.ends_with(')')) return std::nullopt;
    RigaLetta r;
    r.formula = *f;
    r.parti = l.parti;
    const auto v = LeggiOhm(resto.substr(0, aperta));
    if (!v) return std::nullopt;
    r.valore = *v;
    // Skips the two characters of " (" and leaves out the closing parenthesis, hence the 3.
    const std::string_view errore = resto.substr(aperta + 2, resto.size() - aperta - 3);
    if (errore == "esatto") {
        r.esatto = true;
        return r;
    }
    if (errore.size() < 3 || (errore[0] != '+' && errore[0] != '-') || !errore.ends_with('%')) return std::nullopt;
    r.errore = std::strtod(std::string(errore.substr(0, errore.size() - 1)).c_str(), nullptr);
    return r;
}

}  // namespace tarvelo::test
