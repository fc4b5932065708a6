// SPDX-License-Identifier: GPL-2.0-or-later
// The words the SMD codes are explained in, shared by the reader, the writer and the result lines.
#pragma once

#include <string>
#include <string_view>

#include "decimal.h"
#include "smd_code.h"

namespace tarvelo {

// UTF-8, as the window shows them.
inline constexpr std::string_view Ohm = "\xCE\xA9";
inline constexpr std::string_view Per = "\xC3\x97";  // the multiplication sign
inline constexpr std::string_view E = "\xC3\xA8";    // "è"
inline constexpr std::string_view UAccentata = "\xC3\xB9";
inline constexpr std::string_view OAccentata = "\xC3\xB2";

// "Codice a tre cifre", "Codice EIA-96", "Ponticello"; in lower case to stand inside a sentence.
std::string NomeTipo(TipoCodiceSMD tipo, bool maiuscola = true);
// "due", "tre", ... "venti"; a larger number in digits.
std::string Numerale(int n);
// 10^esponente written out: "1000", "0.01".
std::string PotenzaTesto(int esponente);
// A value with every significant digit and the prefix k, M or G: "4.75 kΩ", "0.047 Ω".
std::string TestoOhm(const Decimale& d);
// ASCII letters in capitals, anything else as it is.
std::string Maiuscole(std::string testo);

}  // namespace tarvelo
