// SPDX-License-Identifier: GPL-2.0-or-later
// SMD codes written once more for the checks, from the markings themselves.
#include "oracle_smd.h"

#include <array>

#include "reference_series.h"

namespace tarvelo::test::oracolo {

namespace {

// The EIA-96 multiplier letters from 10^-3 to 10^5, and the ones some makers print instead.
constexpr std::string_view LettereEIA = "ZYXABCDEF";
// Lines up letter by letter with LettereEIA, so both strings must keep the same length; a blank
// marks a power of ten with no alternative letter.
constexpr std::string_view AlternativeEIA = " RS H    ";

// Writes a code of cifre + 1 characters. With two digits, 4700 has digits "47" and exponent 3, so
// the multiplier is 3 - 1 = 2 and the code is "472".
std::optional<std::string> Cifre(const Numero& v, std::size_t cifre) {
    if (v.Zero()) return std::string(cifre + 1, '0');
    // Numero keeps no trailing zeros, so more digits than the code has room for means the value
    // cannot be written exactly.
    if (v.cifre.size() > cifre) return std::nullopt;
    std::string m = v.cifre;
    m.resize(cifre, '0');
    const int e = v.esponente;
    const auto c = static_cast<int>(cifre);
    if (e >= c - 1) {
        // The multiplier is a single character, so it stops at 9.
        if (e - (c - 1) > 9) return std::nullopt;
        return m + static_cast<char>('0' + e - (c - 1));
    }
    // The R stands for the point.
    if (e >= 0) return m.substr(0, static_cast<std::size_t>(e) + 1) + "R" + m.substr(static_cast<std::size_t>(e) + 1);
    // Below one ohm the zeros after the point take up room too: 0.047 gives "R047", which fits
    // three digits but not two. The unpadded digits are used so that only real ones count against
    // the length.
    std::string r = "R" + std::string(static_cast<std::size_t>(-e - 1), '0') + v.cifre;
    if (r.size() > cifre + 1) return std::nullopt;
    r.resize(cifre + 1, '0');
    return r;
}

}  // namespace

std::optional<std::string> CodificaSMD(const Numero& v, CodiceSMD tipo, bool alternativa) {
    if (v.negativo || (alternativa && tipo != CodiceSMD::EIA96)) return std::nullopt;
    switch (tipo) {
        case CodiceSMD::TreCifre: return Cifre(v, 2);
        case CodiceSMD::QuattroCifre: return Cifre(v, 3);
        case CodiceSMD::EIA96: break;
    }
    if (v.Zero() || v.cifre.size() > 3) return std::nullopt;
    std::string m = v.cifre;
    m.resize(3, '0');
    const int mantissa = std::stoi(m);
    const auto serie = SerieDiRiferimento(3);
    std::size_t posto = 0;
    while (posto < serie.size() && serie[posto] != mantissa) ++posto;
    // The exponent less 2 is the power of ten on a three-digit mantissa, and 3 more makes Z,
    // 10^-3, index 0. For 10 kilohms that is 4 - 2 + 3 = 5, the letter C.
    const int lettera = v.esponente - 2 + 3;
    if (posto == serie.size() || lettera < 0 || lettera >= static_cast<int>(LettereEIA.size())) return std::nullopt;
    const char l = (alternativa ? AlternativeEIA : LettereEIA)[static_cast<std::size_t>(lettera)];
    if (l == ' ') return std::nullopt;
    const std::string numero = std::to_string(posto + 1);
    return (numero.size() < 2 ? "0" : "") + numero + l;
}

}  // namespace tarvelo::test::oracolo
