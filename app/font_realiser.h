// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#pragma once

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QString>

#include "scaling.h"

namespace tarvelo {

// Whether each style of the family has a weight and slant of its own. A family
// with condensed or expanded styles answers some stretches with another of
// its faces, whose widths the tables of one face cannot tell.
bool UnaLarghezzaPerStile(const QString& famiglia);

// The face's average width in font units (OS/2 xAvgCharWidth); 0 if none.
int MediaDaTabella(const QRawFont& faccia);

// QFontMetrics::averageCharWidth of a face's font at a pixel size and stretch,
// from the face's average width and units per em, as Qt's FreeType engine
// computes it; -1 where that arithmetic would overflow.
int LarghezzaMediaDaTabella(int media, int unitaPerEm, int pixel, int stretch);

// Faces by their classic names (classic_fonts.h). The pixel size is the one
// whose cell height (ascent + descent) comes nearest the request, the stretch
// the one whose average character width does, each found by measuring the
// estimate and its neighbours (on copies of one font of the face, and from its
// tables, where they measure as its own fonts do); ties go to the smaller.
// Every request is realised once and kept, so a window resized back and forth
// measures nothing.
class RealizzatoreFont {
public:
    // Without copies, every size is measured on a font of its own (for comparing).
    explicit RealizzatoreFont(bool copie = true) : copie_(copie) {}

    QFont Realizza(const SpecFont& richiesta);

    // How many fonts were made to be measured, over all requests.
    [[nodiscard]] int Misurati() const { return misurati_; }

private:
    struct Proporzioni {
        double altezza;    // cell height per pixel of size
        double larghezza;  // average width per pixel of size
    };
    struct Faccia {
        Proporzioni proporzioni{};
        QRawFont sorgente;  // copied to measure other sizes; none where that does not hold
        // The average width from the face's tables, for computing widths at
        // any size and stretch; 0 where they are measured on fonts instead.
        int mediaTabella = 0;
        int unitaPerEm = 0;
    };
    Faccia& Misura(const QFont& faccia);
    int AltezzaCella(QFont& f, int pixel, int stretch);
    int LarghezzaMedia(QFont& f, int stretch);
    static int AltezzaCella(const QRawFont& sorgente, int pixel);

    bool copie_;
    int misurati_ = 0;
    QHash<QString, Faccia> facce_;      // by face
    QHash<QString, QFont> realizzati_;  // by face and request
};

}  // namespace tarvelo
