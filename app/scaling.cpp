// SPDX-License-Identifier: GPL-2.0-or-later
// How the main window and its controls and fonts follow the window's size.
#include "scaling.h"

namespace tarvelo {

namespace {

// Products in 64 bits: a client of any size scales without overflow.
int Proporzione(int valore, int per, int su) {
    if (su == 0) return 0;
    return static_cast<int>(static_cast<long long>(valore) * per / su);
}

}  // namespace

QSize DimensioneIniziale(QSize schermo) {
    return {Proporzione(schermo.width(), 640, 800), Proporzione(schermo.height(), 371, 600)};
}

QRect Scala(const QRect& p, QSize client, QSize progetto) {
    const int w = client.width();
    const int h = client.height();
    return {Proporzione(p.left(), w, progetto.width()), Proporzione(p.top(), h, progetto.height()),
            Proporzione(p.width(), w, progetto.width()), Proporzione(p.height(), h, progetto.height())};
}

std::array<SpecFont, NumeroFontScalati> FontPerClient(QSize client) {
    const int h = client.height();
    const int w = client.width();
    const SpecFont edit{"Symbol", h / 4, w / 18, 700};
    const SpecFont etichetta{"Times New Roman", h / 8, w / 45, 400};
    return {
        edit,
        SpecFont{"Arial", h / 20, w / 75, 700},
        edit,
        SpecFont{"Times New Roman", Proporzione(h, 10, 42), Proporzione(w, 10, 265), 400},
        etichetta,
        etichetta,
        etichetta,
    };
}

}  // namespace tarvelo
