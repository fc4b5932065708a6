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

constexpr int StretchMassimo = 4000;  // Qt's limit
constexpr qsizetype RealizzatiMassimi = 512;
// Those of the Liberation faces, close enough for a first guess.
constexpr double AltezzaTipica = 1.15;
constexpr double LarghezzaTipica = 0.55;

QFont::Weight Peso(int peso) { return peso >= 600 ? QFont::Bold : QFont::Normal; }

struct Misure {
    int altezza;       // ascent + descent
    int larghezza;     // average character width
    double altezzaF;   // the same, unrounded
    double larghezzaF;
};

Misure Misura(QFont& f, int pixel, int stretch) {
    f.setPixelSize(pixel);
    f.setStretch(stretch);
    const QFontMetrics m(f);
    const QFontMetricsF mf(f);
    return {m.ascent() + m.descent(), m.averageCharWidth(), mf.ascent() + mf.descent(), mf.averageCharWidth()};
}

// Whether a candidate's metric beats the best so far: nearer the target, or
// as near and smaller.
bool Meglio(int candidato, int migliore, int obiettivo) {
    const int a = std::abs(candidato - obiettivo);
    const int b = std::abs(migliore - obiettivo);
    return a < b || (a == b && candidato < migliore);
}

// From a candidate, the neighbours one step at a time towards the target,
// as long as they do better; a few that measure the same are stepped over,
// since rounding makes neighbouring sizes share a metric.
constexpr int PianoMassimo = 3;

template <class Metrica>
int Cammina(int da, int passo, int minimo, int massimo, int obiettivo, int metricaDa, Metrica metrica) {
    int migliore = da;
    int valore = metricaDa;
    const int verso = valore < obiettivo ? passo : -passo;
    int piano = 0;  // steps over candidates that measure the same
    for (int c = da + verso; valore != obiettivo && c >= minimo && c <= massimo; c += verso) {
        const int v = metrica(c);
        if (v == valore && ++piano <= PianoMassimo) continue;
        if (!Meglio(v, valore, obiettivo)) break;
        migliore = c;
        valore = v;
        piano = 0;
    }
    return migliore;
}

}  // namespace

QFont FontRealiser::Realizza(const SpecFont& richiesta) {
    QFont f;
    f.setFamily(FamigliaInstallata(richiesta.faccia));
    f.setWeight(Peso(richiesta.peso));
    f.setStyleStrategy(QFont::PreferAntialias);
    const QString faccia = f.key();
    const QString chiave = QStringLiteral("%1|%2|%3").arg(faccia).arg(richiesta.altezza).arg(richiesta.larghezza);
    if (const auto fatto = realizzati_.constFind(chiave); fatto != realizzati_.constEnd()) return *fatto;

    // A first guess from what this face measured before; every measurement
    // is a font the window may draw with, never one made only to be measured.
    Proporzioni p = proporzioni_.value(faccia, Proporzioni{AltezzaTipica, LarghezzaTipica});
    const auto stimaPixel = [&] {
        return richiesta.altezza > 0 ? std::max(1, static_cast<int>(std::lround(richiesta.altezza / p.altezza))) : 1;
    };
    const auto stimaStretch = [&](int pixel) {
        if (richiesta.larghezza <= 0) return 1;
        const auto s = std::lround(100.0 * richiesta.larghezza / (p.larghezza * pixel));
        return static_cast<int>(std::clamp<long>(s, 1, StretchMassimo));
    };
    int pixel = stimaPixel();
    int stretch = stimaStretch(pixel);
    Misure m = Misura(f, pixel, stretch);
    p = {m.altezzaF / pixel, m.larghezzaF * 100.0 / (pixel * stretch)};
    proporzioni_.insert(faccia, p);

    if (richiesta.altezza > 0) {
        pixel = Cammina(pixel, 1, 1, 1 << 14, richiesta.altezza, m.altezza,
                        [&](int c) { return Misura(f, c, stretch).altezza; });
    }
    if (richiesta.larghezza > 0) {
        // The face widens a whole pixel of size at a time, so neighbours lie
        // that many percent apart.
        const int passo = std::max(1, static_cast<int>(std::ceil(100.0 / pixel)));
        stretch = stimaStretch(pixel);
        const int larghezza = Misura(f, pixel, stretch).larghezza;
        stretch = Cammina(stretch, passo, 1, StretchMassimo, richiesta.larghezza, larghezza,
                          [&](int c) { return Misura(f, pixel, c).larghezza; });
    }
    f.setPixelSize(pixel);
    f.setStretch(stretch);
    // A long drag of the window's corner asks for ever new sizes.
    if (realizzati_.size() >= RealizzatiMassimi) realizzati_.clear();
    realizzati_.insert(chiave, f);
    return f;
}

}  // namespace tarvelo
