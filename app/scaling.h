// SPDX-License-Identifier: GPL-2.0-or-later
// How the main window and its controls and fonts follow the window's size.
#pragma once

#include <QRect>
#include <QSize>

#include <array>
#include <string_view>

namespace tarvelo {

// A font as the scaling asks for it: cell height and average character width
// in pixels, weight 400 (normal) or 700 (bold).
struct SpecFont {
    std::string_view faccia;
    int altezza = 0;
    int larghezza = 0;
    int peso = 400;
    friend constexpr bool operator==(const SpecFont&, const SpecFont&) = default;
};

inline constexpr QSize ClientProgetto{632, 325};

// The controls whose fonts follow the window, in the order they are rebuilt.
enum class FontScalato { Value, Finestra, Toll, CoeffT, Label1, Label2, Label3 };
inline constexpr int NumeroFontScalati = 7;

// The window's size on a screen: 640 x 371 on an 800 x 600 screen.
QSize DimensioneIniziale(QSize schermo);

// A design rectangle scaled to a client size, each ratio on its own, from the
// design rectangle every time so that truncation never piles up.
QRect Scala(const QRect& progetto, QSize client, QSize clientProgetto = ClientProgetto);

// The seven fonts for a client size, in the order of FontScalato.
std::array<SpecFont, NumeroFontScalati> FontPerClient(QSize client);

}  // namespace tarvelo
