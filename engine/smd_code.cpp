// SPDX-License-Identifier: GPL-2.0-or-later
// The codes printed on surface-mount resistors, read and written on exact decimals.
#include "smd_code.h"

#include <algorithm>
#include <cmath>

#include "decimal.h"
#include "refusals.h"
#include "series.h"
#include "smd_words.h"
#include "value_text.h"

namespace tarvelo {

namespace {

// The EIA-96 multipliers: the letter written, the one some makers print
// instead, and the power of ten.
struct LetteraEIA {
    char lettera;
    char alternativa;  // 0 when there is none
    int esponente;
};
// No two rows share an exponent, so ScriviEIA96 finds at most one letter for a decade.
// ElencoLettere shows the rows to the user in this order.
constexpr std::array<LetteraEIA, 9> LettereEIA{{
    {'Z', 0, -3},
    {'Y', 'R', -2},
    {'X', 'S', -1},
    {'A', 0, 0},
    {'B', 'H', 1},
    {'C', 0, 2},
    {'D', 0, 3},
    {'E', 0, 4},
    {'F', 0, 5},
}};

constexpr bool Cifra(char c) {
    return c >= '0' && c <= '9';
}
// Capitals only, so text has to pass through Maiuscole first.
constexpr bool Lettera(char c) {
    return c >= 'A' && c <= 'Z';
}

// The 0 that stands for no alternative cannot match, because callers pass a character already
// checked to be a letter. The pointer leads into the constant table and stays valid.
const LetteraEIA* CercaLettera(char c) {
    const auto* l = std::find_if(LettereEIA.begin(), LettereEIA.end(),
                                 [c](const LetteraEIA& x) { return x.lettera == c || x.alternativa == c; });
    return l == LettereEIA.end() ? nullptr : l;
}

// "Z, Y o R, X o S, A, B o H, C, D, E, F"
std::string ElencoLettere() {
    std::string r;
    for (const LetteraEIA& l : LettereEIA) {
        if (!r.empty()) r += ", ";
        r += l.lettera;
        if (l.alternativa != 0) {
            r += " o ";
            r += l.alternativa;
        }
    }
    return r;
}

// The value of a decimal text that the code's characters spell; codes are
// short, so it always reads.
double Valore(const std::string& decimale) {
    return LeggiNumero(decimale).value_or(0.0);
}

// The two results exclude each other: a refusal has no codice, and a code read by Letto has an
// empty rifiuto.
LetturaSMD Rifiuta(std::string perche) {
    return {std::nullopt, std::move(perche)};
}

LetturaSMD Letto(TipoCodiceSMD tipo, double valore, std::string lettura) {
    return {CodiceSMDLetto{tipo, valore, std::move(lettura)}, {}};
}

// Expects three or four digits, the first not 0, as LeggiCodiceSMD has checked. The last digit is
// the power of ten: 103 splits into "10" and 3 and is read as the text "10E3", 10000 ohms.
// Building text keeps a rounded power of ten out of the calculation.
LetturaSMD LeggiCifre(const std::string& c) {
    const auto cifre = static_cast<int>(c.size()) - 1;
    const auto tipo = cifre == 2 ? TipoCodiceSMD::TreCifre : TipoCodiceSMD::QuattroCifre;
    const int esponente = c.back() - '0';
    const std::string mantissa = c.substr(0, c.size() - 1);
    return Letto(tipo, Valore(mantissa + 'E' + std::to_string(esponente)),
                 NomeTipo(tipo) + ": " + mantissa + " " + std::string(Per) + " " + PotenzaTesto(esponente));
}

// Expects two digits and a capital letter. For 47R the place is 47, the entry at index 46 is 301,
// and R stands for the exponent -2, so "301E-2" gives 3.01 ohms.
LetturaSMD LeggiEIA96(const std::string& c) {
    const int posto = (c[0] - '0') * 10 + (c[1] - '0');
    // Two digits can also spell 00 and 97 to 99, which would index outside the table.
    if (posto < 1 || posto > static_cast<int>(TabE96.size())) return Rifiuta("EIA-96 va da 01 a 96");
    const LetteraEIA* l = CercaLettera(c[2]);
    if (!l) {
        return Rifiuta("La lettera " + c.substr(2) + " non " + std::string(E) +
                       " un moltiplicatore EIA-96: " + ElencoLettere());
    }
    const std::string mantissa = std::to_string(TabE96[static_cast<std::size_t>(posto - 1)]);
    return Letto(TipoCodiceSMD::EIA96, Valore(mantissa + 'E' + std::to_string(l->esponente)),
                 NomeTipo(TipoCodiceSMD::EIA96) + ": " + c.substr(0, 2) + " " + std::string(E) + " " + mantissa + ", " +
                     c.substr(2) + " " + std::string(E) + " " + std::string(Per) + " " + PotenzaTesto(l->esponente));
}

// Takes its own copy because the R is overwritten with a point: 4R7 becomes "4.7" and R47 becomes
// ".47". The length, R included, decides the kind, so 49R9 is a four-character code.
LetturaSMD LeggiConR(std::string c) {
    if (c.size() < 3) return Rifiuta("Un codice con la R ha tre o quattro caratteri");
    // With a leading 0 already refused by the caller, this catches R00 and R000, which would
    // otherwise read as a value of zero.
    if (c.find_first_not_of("0R") == std::string::npos) {
        return Rifiuta("Il ponticello si scrive 0, 00, 000 o 0000, senza la R");
    }
    const auto tipo = c.size() == 3 ? TipoCodiceSMD::TreCifre : TipoCodiceSMD::QuattroCifre;
    std::replace(c.begin(), c.end(), 'R', '.');
    return Letto(tipo, Valore(c), NomeTipo(tipo) + ", la R " + std::string(E) + " la virgola");
}

// Every significant digit of a value, the digits padded to a width with zeros.
std::string Mantissa(const Decimale& d, std::size_t cifre) {
    std::string m = d.CifreSignificative();
    // Taking the larger size means digits are added but never cut: "47" padded to three becomes
    // "470".
    m.resize(std::max(m.size(), cifre), '0');
    return m;
}

// The empty codice is what tells DescriviCodici to show the reason instead.
CodiceScritto Niente(std::string perche) {
    return {{}, {}, std::move(perche)};
}

// Three or four characters: two or three significant digits, then the power
// of ten 0..9, or R as the point for what lies below that.
CodiceScritto ScriviCifre(TipoCodiceSMD tipo, const Decimale& d) {
    const bool tre = tipo == TipoCodiceSMD::TreCifre;
    const int cifre = tre ? 2 : 3;
    // Zero is settled before its digits and decade are used; LeggiCodiceSMD reads either text back
    // as the jumper.
    if (d.Zero()) return {tre ? "000" : "0000", {}, {}};
    const std::string codice = NomeTipo(tipo, false);
    const auto n = static_cast<int>(d.CifreSignificative().size());
    // A value is refused rather than rounded: 4.75 has three significant digits and cannot be a
    // three-character code.
    if (n > cifre) {
        return Niente(TestoOhm(d) + " ha " + Numerale(n) + " cifre significative: il " + codice + " ne ha " +
                      Numerale(cifre));
    }
    const int e = d.Decade();
    const std::string m = Mantissa(d, static_cast<std::size_t>(cifre));
    // From here up the digits form a whole number and the rest is the power: 10000 has decade 4,
    // so "10" is followed by 4 - 1 = 3, giving 103.
    if (e >= cifre - 1) {
        const int potenza = e - (cifre - 1);
        // The power has a single character, so 99 G is still 999 but 100 G would need a power of
        // 10.
        if (potenza > 9) {
            return Niente(TestoOhm(d) + " supera " + (tre ? "99 G" : "999 G") + std::string(Ohm) + ", il valore pi" +
                          std::string(UAccentata) + " alto del " + codice + (tre ? " (999)" : " (9999)"));
        }
        return {m + static_cast<char>('0' + potenza), {}, {}};
    }
    // The R goes after e + 1 digits: 4.7 has decade 0 and becomes 4R7, and 49.9 has decade 1 and
    // becomes 49R9.
    if (e >= 0)
        return {m.substr(0, static_cast<std::size_t>(e + 1)) + 'R' + m.substr(static_cast<std::size_t>(e + 1)), {}, {}};
    // Counts the places after the point. 0.47 has 2 - 1 + 1 = 2 and fits as R47; 0.047 has 2 - 1 +
    // 2 = 3 and does not fit in a three-character code.
    const int decimali = n - 1 - e;
    if (decimali > cifre) {
        return Niente(TestoOhm(d) + " ha " + Numerale(decimali) + " decimali: il " + codice + " ne scrive al pi" +
                      std::string(UAccentata) + " " + Numerale(cifre));
    }
    // A decade of -1 needs no zero after the R and -2 needs one, so 0.05 becomes R05. The resize
    // only pads, as 0.5 to R50, because the check above limits the decimals.
    std::string r = "R" + std::string(static_cast<std::size_t>(-e - 1), '0') + d.CifreSignificative();
    r.resize(static_cast<std::size_t>(cifre) + 1, '0');
    return {r, {}, {}};
}

CodiceScritto ScriviEIA96(const Decimale& d) {
    if (d.Zero()) {
        return Niente("0 " + std::string(Ohm) + " non ha un codice EIA-96: il ponticello si scrive 0, 00, 000 o 0000");
    }
    const auto n = static_cast<int>(d.CifreSignificative().size());
    // Has to precede the table search, which compares three digits only: 1001 would otherwise pass
    // as 100.
    if (n > 3) {
        return Niente(TestoOhm(d) + " ha " + Numerale(n) + " cifre significative: il codice EIA-96 ne ha tre");
    }
    const auto posto = std::find(TabE96.begin(), TabE96.end(), d.PrimeTreCifre());
    if (posto == TabE96.end()) return Niente(TestoOhm(d) + " non " + std::string(E) + " un valore della serie E96");
    // Table entries are three-digit whole numbers, so the decade drops by 2: 10000 has decade 4,
    // exponent 2 and letter C, giving 01C.
    const int esponente = d.Decade() - 2;
    const auto* l = std::find_if(LettereEIA.begin(), LettereEIA.end(),
                                 [esponente](const LetteraEIA& x) { return x.esponente == esponente; });
    if (l == LettereEIA.end()) {
        return Niente(TestoOhm(d) + " " + std::string(E) + " fuori dalle decadi EIA-96: da 0.1 " + std::string(Ohm) +
                      " (01Z) a 97.6 M" + std::string(Ohm) + " (96F)");
    }
    const auto numero = posto - TabE96.begin() + 1;
    std::string codice = numero < 10 ? "0" : "";
    codice += std::to_string(numero);
    CodiceScritto r{codice + l->lettera, {}, {}};
    // Both spellings share the number: 3.01 is written 47Y, with 47R as the alternative.
    if (l->alternativa != 0) r.alternativa = codice + l->alternativa;
    return r;
}

}  // namespace

// The order of the checks carries the grammar. All zeros are taken first as the jumper, then the
// EIA-96 shape, and only then is a leading 0 refused, since 01C may begin with one. What remains
// goes to LeggiConR or LeggiCifre, which rely on these checks.
LetturaSMD LeggiCodiceSMD(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(" \t");
    if (inizio == std::string_view::npos) return Rifiuta("Scrivi un codice SMD, per esempio 103, 4R7, 1002 o 01C");
    std::string c = Maiuscole(std::string(testo.substr(inizio, testo.find_last_not_of(" \t") + 1 - inizio)));
    const bool soloCaratteri = std::all_of(c.begin(), c.end(), [](char ch) { return Cifra(ch) || Lettera(ch); });
    if (c.size() > 4 || !soloCaratteri || std::count(c.begin(), c.end(), 'R') > 1) {
        return Rifiuta("Un codice SMD ha da una a quattro cifre, con al pi" + std::string(UAccentata) + " una R");
    }
    const bool soloCifre = std::all_of(c.begin(), c.end(), Cifra);
    if (soloCifre && c.find_first_not_of('0') == std::string::npos) {
        return Letto(TipoCodiceSMD::Ponticello, 0.0, NomeTipo(TipoCodiceSMD::Ponticello));
    }
    // Two digits and a final R are taken here too, so 47R is 3.01 ohms and not 47; LeggiConR never
    // sees that shape.
    if (c.size() == 3 && Cifra(c[0]) && Cifra(c[1]) && Lettera(c[2])) return LeggiEIA96(c);
    if (const auto altra = std::find_if(c.begin(), c.end(), [](char ch) { return Lettera(ch) && ch != 'R'; });
        altra != c.end()) {
        return Rifiuta("La lettera " + std::string(1, *altra) +
                       " sta solo in fondo a un codice EIA-96, dopo due cifre");
    }
    if (c[0] == '0') {
        return Rifiuta("Solo il ponticello (0, 00, 000, 0000) e i codici EIA-96 cominciano con 0");
    }
    if (!soloCifre) return LeggiConR(std::move(c));
    if (c.size() <= 2) return Rifiuta("Con una o due cifre si scrive solo il ponticello: 0 o 00");
    return LeggiCifre(c);
}

std::string_view TolleranzaSMD(TipoCodiceSMD tipo) {
    switch (tipo) {
        case TipoCodiceSMD::TreCifre: return "5%";
        case TipoCodiceSMD::QuattroCifre:
        case TipoCodiceSMD::EIA96: return "1%";
        case TipoCodiceSMD::Ponticello: break;
    }
    return {};
}

CodiceScritto ScriviCodiceSMD(TipoCodiceSMD tipo, double valore) {
    if (!std::isfinite(valore) || valore < 0.0)
        return Niente("Il valore non pu" + std::string(OAccentata) + " essere negativo");
    const Decimale d(valore);
    switch (tipo) {
        case TipoCodiceSMD::TreCifre:
        case TipoCodiceSMD::QuattroCifre: return ScriviCifre(tipo, d);
        case TipoCodiceSMD::EIA96: return ScriviEIA96(d);
        case TipoCodiceSMD::Ponticello: break;
    }
    // As a jumper, zero is written in its shortest form.
    if (d.Zero()) return {"0", {}, {}};
    return Niente("Solo 0 " + std::string(Ohm) + " si scrive come ponticello");
}

CodiciSMD ScriviCodiciSMD(std::string_view testoValore) {
    CodiciSMD r;
    // Value turns every letter typed into a capital.
    const auto valore = LeggiTestoValore(Maiuscole(std::string(testoValore)));
    if (!valore) {
        r.rifiuto = SpiegaValore(Rifiuto::Illeggibile, 0.0);
        return r;
    }
    // Refused once for the whole text, so the three kinds do not each repeat it; valore stays 0.0
    // and the codes stay empty.
    if (*valore < 0.0) {
        r.rifiuto = "Il valore non pu" + std::string(OAccentata) + " essere negativo";
        return r;
    }
    r.valore = *valore;
    // Each kind succeeds or fails by itself: 4.75 has no three-character code, but it is 4R75 in
    // four and 66Y in EIA-96.
    for (std::size_t i = 0; i < TipiScritti.size(); ++i) r.codici[i] = ScriviCodiceSMD(TipiScritti[i], *valore);
    return r;
}

}  // namespace tarvelo
