// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include "scaling.h"

namespace tarvelo {

// Faces by their classic names (classic_fonts.h); pixel size and stretch
// chosen so that the font's cell height (ascent + descent) and average
// character width match. The metrics of each face are measured once and kept.
class FontRealiser {
public:
    QFont Realizza(const SpecFont& richiesta);

private:
    struct Proporzioni {
        double altezza;    // cell height per pixel of size
        double larghezza;  // average width per pixel of size
    };
    // Those of the Liberation faces, close enough to start from.
    static constexpr Proporzioni ProporzioniTipiche{1.11, 0.55};

    QHash<QString, Proporzioni> misure_;
};

}  // namespace tarvelo
