// SPDX-License-Identifier: GPL-2.0-or-later
// What a reference window may ask of the drawn resistor in the main window.
#pragma once

#include <string>
#include <string_view>

namespace tarvelo {

// The main window answers both through its engine object, so a value shown
// here is converted, refused and reported exactly as one typed there.
class CollegamentoResistore {
public:
    // Writes a value ("W" for the ohm sign) and a tolerance into Value and
    // Toll and converts them as "Valore => Colori" does.
    virtual void MostraSulResistore(std::string_view valore, std::string_view tolleranza) = 0;
    // The text Value shows, "W" for the ohm sign.
    [[nodiscard]] virtual std::string ValoreSulResistore() const = 0;

protected:
    CollegamentoResistore() = default;
    ~CollegamentoResistore() = default;
    CollegamentoResistore(const CollegamentoResistore&) = default;
    CollegamentoResistore& operator=(const CollegamentoResistore&) = default;
};

}  // namespace tarvelo
