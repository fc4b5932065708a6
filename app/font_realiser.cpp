// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#include "font_realiser.h"

#include <QFontMetrics>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

}  // namespace

FontRealiser::Proporzioni FontRealiser::Misura(const QFont& faccia) {
    const QString chiave = faccia.key();
    if (const auto nota = proporzioni_.constFind(chiave); nota != proporzioni_.constEnd()) return *nota;
    QFont f = faccia;
    f.setPixelSize(MisuraDiRiferimento);
    const QFontMetricsF m(f);
    const Proporzioni p{(m.ascent() + m.descent()) / MisuraDiRiferimento, m.averageCharWidth() / MisuraDiRiferimento};
    proporzioni_.insert(chiave, p);
    return p;
}

QFont FontRealiser::Realizza(const SpecFont& richiesta) {
    QFont f;
    f.setFamily(FamigliaInstallata(richiesta.faccia));
    f.setWeight(Peso(richiesta.peso));
    f.setStyleStrategy(QFont::PreferAntialias);
    const QString chiave = QStringLiteral("%1|%2|%3").arg(f.key()).arg(richiesta.altezza).arg(richiesta.larghezza);
    if (const auto fatto = realizzati_.constFind(chiave); fatto != realizzati_.constEnd()) return *fatto;

    const Proporzioni p = Misura(f);
    // At least one pixel: a window shrunk to nothing still gets valid fonts.
    int pixel = 1;
    if (richiesta.altezza > 0 && p.altezza > 0) {
        const int stima = std::max(1, static_cast<int>(std::lround(richiesta.altezza / p.altezza)));
        pixel = PiuVicino(std::max(1, stima - 1), stima + 1, 1, richiesta.altezza, [&f](int c) {
            f.setPixelSize(c);
            const QFontMetrics m(f);
            return m.ascent() + m.descent();
        });
    }
    f.setPixelSize(pixel);

    int stretch = 1;
    const double naturale = p.larghezza * pixel;
    if (richiesta.larghezza > 0 && naturale > 0) {
        // The face is widened a whole pixel of size at a time, so neighbours
        // lie that many percent apart.
        const int passo = std::max(1, static_cast<int>(std::ceil(100.0 / pixel)));
        const int stima = static_cast<int>(std::lround(100.0 * richiesta.larghezza / naturale));
        const int primo = std::clamp(stima - 2 * passo, 1, StretchMassimo);
        const int ultimo = std::clamp(stima + 2 * passo, 1, StretchMassimo);
        stretch = PiuVicino(primo, ultimo, passo, richiesta.larghezza, [&f](int c) {
            f.setStretch(c);
            return QFontMetrics(f).averageCharWidth();
        });
    }
    f.setStretch(stretch);
    // A long drag of the window's corner asks for ever new sizes.
    if (realizzati_.size() >= RealizzatiMassimi) realizzati_.clear();
    realizzati_.insert(chiave, f);
    return f;
}

}  // namespace tarvelo
