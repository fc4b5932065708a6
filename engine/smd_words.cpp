// SPDX-License-Identifier: GPL-2.0-or-later
// The words the SMD codes are explained in, shared by the reader, the writer and the result lines.
#include "smd_words.h"

#include <algorithm>
#include <array>

namespace tarvelo {

// Supplies the wording that the code reader and writer put into their explanations: names of
// kinds, numbers in words, multipliers and values in ohms. The functions keep no state and return
// new strings, so they can be called in any order.
std::string NomeTipo(TipoCodiceSMD tipo, bool maiuscola) {
    std::string nome;
    switch (tipo) {
        case TipoCodiceSMD::TreCifre: nome = "Codice a tre cifre"; break;
        case TipoCodiceSMD::QuattroCifre: nome = "Codice a quattro cifre"; break;
        case TipoCodiceSMD::EIA96: nome = "Codice EIA-96"; break;
        case TipoCodiceSMD::Ponticello: nome = "Ponticello"; break;
    }
    // Every name begins with a plain capital, so shifting one byte is enough; the lower-case form
    // is for use inside a sentence.
    if (!maiuscola) nome[0] = static_cast<char>(nome[0] - 'A' + 'a');
    return nome;
}

std::string Numerale(int n) {
    static constexpr std::array<std::string_view, 21> Nomi{
        "zero",        "uno",      "due",    "tre",         "quattro",  "cinque",     "sei",
        "sette",       "otto",     "nove",   "dieci",       "undici",   "dodici",     "tredici",
        "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove", "venti"};
    // Numbers outside 0 to 20 are written in digits.
    if (n < 0 || n >= static_cast<int>(Nomi.size())) return std::to_string(n);
    return std::string(Nomi[static_cast<std::size_t>(n)]);
}

std::string PotenzaTesto(int esponente) {
    // 3 gives "1000" and 0 gives "1"; below zero, -2 gives one zero after the point, "0.01".
    if (esponente >= 0) return "1" + std::string(static_cast<std::size_t>(esponente), '0');
    return "0." + std::string(static_cast<std::size_t>(-esponente - 1), '0') + "1";
}

std::string TestoOhm(const Decimale& d) {
    if (d.Zero()) return "0 " + std::string(Ohm);
    static constexpr std::array<std::string_view, 4> Prefissi{"", "k", "M", "G"};
    const int e = d.Decade();
    const std::string significative = d.CifreSignificative();
    // Far from any resistor, the digits and the exponent the value reader takes.
    if (e < -6 || e >= 12) {
        std::string t = significative.substr(0, 1);
        if (significative.size() > 1) t += "." + significative.substr(1);
        return t + "E" + std::to_string(e) + " " + std::string(Ohm);
    }
    const int prefisso = e >= 9 ? 3 : e >= 6 ? 2 : e >= 3 ? 1 : 0;
    const auto cifre = static_cast<int>(significative.size());
    // Decimals are the digits left after the whole part under the prefix. 4700 has digits "47" and
    // decade 3, so with k it needs 2 - 1 - 0 = 1 and reads 4.7 k. For 100 the sum is -2, which is
    // raised to 0.
    const int decimali = std::max(0, cifre - 1 - (e - 3 * prefisso));
    return d.Fisso(decimali, -3 * prefisso) + " " + std::string(Prefissi[static_cast<std::size_t>(prefisso)]) +
           std::string(Ohm);
}

std::string Maiuscole(std::string testo) {
    // Only a to z change, so the bytes of accented letters or an ohm sign pass through untouched.
    std::transform(testo.begin(), testo.end(), testo.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return testo;
}

}  // namespace tarvelo
