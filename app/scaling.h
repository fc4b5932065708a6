// SPDX-License-Identifier: GPL-2.0-or-later
// How the main window and its controls and fonts follow the window's size.
#pragma once

#include <array>
#include <string_view>

namespace tarvelo {

struct Rettangolo {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Rettangolo&, const Rettangolo&) = default;
};

struct Dimensione {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const Dimensione&, const Dimensione&) = default;
};

// A font as the scaling asks for it: cell height and average character width
// in pixels, weight 400 (normal) or 700 (bold).
struct SpecFont {
    std::string_view faccia;
    int altezza = 0;
    int larghezza = 0;
    int peso = 400;
    friend constexpr bool operator==(const SpecFont&, const SpecFont&) = default;
};

inline constexpr Dimensione ClientProgetto{632, 325};

// The controls whose fonts follow the window, in the order they are rebuilt.
enum class FontScalato { Value, Finestra, Toll, CoeffT, Label1, Label2, Label3 };
inline constexpr int NumeroFontScalati = 7;

// The window's size on a screen: 640 x 371 on an 800 x 600 screen.
Dimensione DimensioneIniziale(Dimensione schermo);

// A design rectangle scaled to a client size, each ratio on its own, from the
// design rectangle every time so that truncation never piles up.
Rettangolo Scala(const Rettangolo& progetto, Dimensione client, Dimensione clientProgetto = ClientProgetto);

// The seven fonts for a client size, in the order of FontScalato.
std::array<SpecFont, NumeroFontScalati> FontPerClient(Dimensione client);

}  // namespace tarvelo
