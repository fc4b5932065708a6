// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include "scaling.h"

namespace tarvelo {

// Faces by their classic names (classic_fonts.h). The pixel size is the one
// whose cell height (ascent + descent) comes nearest the request, the stretch
// the one whose average character width does, each found by measuring the
// estimate and its neighbours; ties go to the smaller. Every request is
// realised once and kept, so a window resized back and forth measures nothing.
class FontRealiser {
public:
    QFont Realizza(const SpecFont& richiesta);

private:
    struct Proporzioni {
        double altezza;    // cell height per pixel of size
        double larghezza;  // average width per pixel of size
    };
    Proporzioni Misura(const QFont& faccia);

    QHash<QString, Proporzioni> proporzioni_;  // by face
    QHash<QString, QFont> realizzati_;         // by face and request
};

}  // namespace tarvelo
