// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#include "font_realiser.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "classic_fonts.h"

namespace tarvelo {

namespace {

constexpr int MisuraDiRiferimento = 100;  // large enough that rounding does not spoil the proportions
constexpr int StretchMassimo = 4000;      // Qt's limit
constexpr qsizetype RealizzatiMassimi = 512;

QFont::Weight Peso(int peso) {
    return peso >= 600 ? QFont::Bold : QFont::Normal;
}

// Of the candidates from primo to ultimo, the one whose metric is nearest the
// target; ties to the smaller candidate.
template <class Metrica>
int PiuVicino(int primo, int ultimo, int passo, int obiettivo, Metrica metrica) {
    int scelto = primo;
    int scarto = -1;
    for (int c = primo; c <= ultimo; c += passo) {
        const int d = std::abs(metrica(c) - obiettivo);
        if (scarto < 0 || d < scarto) {
            scelto = c;
            scarto = d;
        }
    }
    return scelto;
}

// The same choice as PiuVicino from primo to ultimo, for a metric that never
// falls as the candidate grows, measuring only the candidates that can change
// it: from the one nearest the estimate towards the target while they come
// nearer, then back over equally near ones, which come first in the scan.
template <class Metrica>
int PiuVicinoCrescente(int primo, int ultimo, int passo, int stima, int obiettivo, Metrica metrica) {
    std::vector<int> candidati;
    for (int c = primo; c <= ultimo; c += passo) candidati.push_back(c);
    std::vector<int> misure(candidati.size(), -1);
    const auto distanza = [&](std::size_t i) {
        if (misure[i] < 0) misure[i] = metrica(candidati[i]);
        return std::abs(misure[i] - obiettivo);
    };
    std::size_t migliore = 0;
    for (std::size_t i = 1; i < candidati.size(); ++i) {
        if (std::abs(candidati[i] - stima) < std::abs(candidati[migliore] - stima)) migliore = i;
    }
    distanza(migliore);
    const bool sali = misure[migliore] < obiettivo;
    if (sali) {
        // Upwards only a strictly nearer one wins.
        for (std::size_t i = migliore + 1; i < candidati.size() && distanza(i) < distanza(migliore); ++i) migliore = i;
    }
    // Downwards an equally near one wins too.
    while (migliore > 0 && distanza(migliore - 1) <= distanza(migliore)) --migliore;
    return candidati[migliore];
}

}  // namespace

bool UnaLarghezzaPerStile(const QString& famiglia) {
    std::vector<int> visti;
    for (const QString& stile : QFontDatabase::styles(famiglia)) {
        const int chiave = QFontDatabase::weight(famiglia, stile) * 2 + int(QFontDatabase::italic(famiglia, stile));
        if (std::find(visti.begin(), visti.end(), chiave) != visti.end()) return false;
        visti.push_back(chiave);
    }
    return true;
}

int MediaDaTabella(const QRawFont& faccia) {
    const QByteArray os2 = faccia.fontTable("OS/2");
    if (os2.size() < 4) return 0;
    return std::max(0, int(qFromBigEndian<qint16>(os2.constData() + 2)));
}

int LarghezzaMediaDaTabella(int media, int unitaPerEm, int pixel, int stretch) {
    constexpr long long Massimo = std::numeric_limits<int>::max();
    if (media <= 0 || unitaPerEm <= 0 || pixel <= 0 || stretch <= 0) return -1;
    // The size Qt asks FreeType for, in 64ths of a pixel, the width by the stretch.
    const long long alto = 64LL * pixel;
    if (alto * stretch > Massimo) return -1;
    const long long largo = std::max(alto * stretch / 100, 64LL);
    // FreeType's whole pixels per em across, which it keeps in 16 bits.
    const long long ppem = (largo + 32) >> 6;
    if (ppem > std::numeric_limits<unsigned short>::max()) return -1;
    // Qt's width in 64ths: the product in its int, then divided rounding half up.
    const long long prodotto = 64LL * media * ppem;
    if (prodotto > Massimo) return -1;
    const long long em = 64LL * unitaPerEm;
    const long long fisso = (prodotto * 64 + em / 2) / em;
    return static_cast<int>((fisso + 32) >> 6);
}

RealizzatoreFont::Faccia& RealizzatoreFont::Misura(const QFont& faccia) {
    const QString chiave = faccia.key();
    if (const auto nota = facce_.find(chiave); nota != facce_.end()) return *nota;
    QFont f = faccia;
    f.setPixelSize(MisuraDiRiferimento);
    ++misurati_;
    // The very font Qt draws with, whose copies at other sizes measure as it does.
    Faccia nuova;
    nuova.sorgente = QRawFont::fromFont(f);
    if (!copie_ || !nuova.sorgente.isValid()) {
        nuova.sorgente = QRawFont();
    } else if (nuova.sorgente.familyName().compare(f.family(), Qt::CaseInsensitive) == 0 &&
               UnaLarghezzaPerStile(f.family())) {
        nuova.mediaTabella = MediaDaTabella(nuova.sorgente);
        nuova.unitaPerEm = qRound(nuova.sorgente.unitsPerEm());
    }
    const QFontMetricsF m(f);
    nuova.proporzioni = {(m.ascent() + m.descent()) / MisuraDiRiferimento, m.averageCharWidth() / MisuraDiRiferimento};
    return *facce_.insert(chiave, nuova);
}

int RealizzatoreFont::AltezzaCella(QFont& f, int pixel, int stretch) {
    f.setPixelSize(pixel);
    f.setStretch(stretch);
    ++misurati_;
    const QFontMetrics m(f);
    return m.ascent() + m.descent();
}

int RealizzatoreFont::LarghezzaMedia(QFont& f, int stretch) {
    f.setStretch(stretch);
    ++misurati_;
    return QFontMetrics(f).averageCharWidth();
}

int RealizzatoreFont::AltezzaCella(const QRawFont& sorgente, int pixel) {
    QRawFont copia = sorgente;
    copia.setPixelSize(pixel);
    // As QFontMetrics rounds them.
    return qRound(copia.ascent()) + qRound(copia.descent());
}

QFont RealizzatoreFont::Realizza(const SpecFont& richiesta) {
    QFont f;
    f.setFamily(FamigliaInstallata(richiesta.faccia));
    f.setWeight(Peso(richiesta.peso));
    f.setStyleStrategy(QFont::PreferAntialias);
    const QString chiave = QStringLiteral("%1|%2|%3").arg(f.key()).arg(richiesta.altezza).arg(richiesta.larghezza);
    if (const auto fatto = realizzati_.constFind(chiave); fatto != realizzati_.constEnd()) return *fatto;

    Faccia& faccia = Misura(f);
    const Proporzioni p = faccia.proporzioni;
    const bool larga = richiesta.larghezza > 0 && p.larghezza > 0;
    // The stretch that gives the width at a pixel size, by the proportions.
    const auto stimaStretch = [&](int pixel) {
        if (!larga) return int(QFont::Unstretched);
        return std::clamp(static_cast<int>(std::lround(100.0 * richiesta.larghezza / (p.larghezza * pixel))), 1,
                          StretchMassimo);
    };
    // The cell height does not depend on the stretch. A copy of the face's
    // font at another size is measured far sooner than a new font is made;
    // without copies, each size is measured at the stretch it would be drawn
    // with, so that the font finally chosen has been made already.
    const auto altezza = [&](int c) {
        return faccia.sorgente.isValid() ? AltezzaCella(faccia.sorgente, c) : AltezzaCella(f, c, stimaStretch(c));
    };
    // The width, likewise, from the face's tables where they tell it.
    const auto previsto = [&](int stretch) {
        return faccia.mediaTabella > 0
                   ? LarghezzaMediaDaTabella(faccia.mediaTabella, faccia.unitaPerEm, f.pixelSize(), stretch)
                   : -1;
    };
    const auto larghezza = [&](int stretch) {
        const int w = previsto(stretch);
        return w >= 0 ? w : LarghezzaMedia(f, stretch);
    };
    const auto scegli = [&] {
        // At least one pixel: a window shrunk to nothing still gets valid fonts.
        int pixel = 1;
        if (richiesta.altezza > 0 && p.altezza > 0) {
            const int stima = std::max(1, static_cast<int>(std::lround(richiesta.altezza / p.altezza)));
            pixel = PiuVicino(std::max(1, stima - 1), stima + 1, 1, richiesta.altezza, altezza);
        }
        f.setPixelSize(pixel);
        // No width asked: the face's own.
        int stretch = QFont::Unstretched;
        if (larga) {
            // The face is widened a whole pixel of size at a time, so neighbours
            // lie that many percent apart: 100 / pixel rounded up, in integers
            // (std::ceil would bring the maths library's pages in at start-up).
            const int passo = (100 + pixel - 1) / pixel;
            const int stima = stimaStretch(pixel);
            const int primo = std::clamp(stima - 2 * passo, 1, StretchMassimo);
            const int ultimo = std::clamp(stima + 2 * passo, 1, StretchMassimo);
            stretch = PiuVicinoCrescente(primo, ultimo, passo, stima, richiesta.larghezza, larghezza);
        }
        f.setStretch(stretch);
    };
    scegli();
    // Where the desktop's font settings make the font chosen measure otherwise
    // than its copy or its tables did, the face is measured on fonts of its
    // own from now on.
    if (faccia.sorgente.isValid() || faccia.mediaTabella > 0) {
        const QFontMetrics scelto(f);
        bool daRifare = false;
        if (faccia.sorgente.isValid() &&
            scelto.ascent() + scelto.descent() != AltezzaCella(faccia.sorgente, f.pixelSize())) {
            faccia.sorgente = QRawFont();
            daRifare = true;
        }
        if (const int w = previsto(f.stretch()); larga && w >= 0 && w != scelto.averageCharWidth()) {
            faccia.mediaTabella = 0;
            daRifare = true;
        }
        if (daRifare) scegli();
    }
    // A long drag of the window's corner asks for ever new sizes.
    if (realizzati_.size() >= RealizzatiMassimi) realizzati_.clear();
    realizzati_.insert(chiave, f);
    return f;
}

}  // namespace tarvelo
