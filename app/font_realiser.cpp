// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#include "font_realiser.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

#include "classic_fonts.h"

namespace tarvelo {

namespace {

constexpr int MisuraMinima = 20;  // below it rounding spoils the proportions
constexpr int StretchMassimo = 4000;    // Qt's limit

QFont::Weight Peso(int peso) { return peso >= 600 ? QFont::Bold : QFont::Normal; }

}  // namespace

QFont FontRealiser::Realizza(const SpecFont& richiesta) {
    QFont f;
    f.setFamily(FamigliaInstallata(richiesta.faccia));
    f.setWeight(Peso(richiesta.peso));
    f.setStyleStrategy(QFont::PreferAntialias);
    const QString chiave = f.key();
    const auto nota = misure_.constFind(chiave);
    Proporzioni p = nota != misure_.constEnd() ? *nota : ProporzioniTipiche;
    // At least one pixel: a window shrunk to nothing still gets valid fonts.
    const auto pixelPer = [&richiesta](const Proporzioni& q) {
        return std::max(1, static_cast<int>(std::lround(richiesta.altezza / q.altezza)));
    };
    int pixel = pixelPer(p);
    f.setPixelSize(pixel);
    if (nota == misure_.constEnd() && pixel >= MisuraMinima) {
        // A face is measured once, at the size first asked for, whose engine
        // is wanted anyway; a second size only where the guess was off.
        const QFontMetricsF m(f);
        p = {(m.ascent() + m.descent()) / pixel, m.averageCharWidth() / pixel};
        misure_.insert(chiave, p);
        pixel = pixelPer(p);
        f.setPixelSize(pixel);
    }
    const double naturale = p.larghezza * pixel;
    const int stretch = naturale > 0 ? static_cast<int>(std::lround(100.0 * richiesta.larghezza / naturale)) : 100;
    f.setStretch(std::clamp(stretch, 1, StretchMassimo));
    return f;
}

}  // namespace tarvelo
