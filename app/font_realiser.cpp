// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#include "font_realiser.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {

constexpr int MisuraRiferimento = 200;  // pixel size at which a face is measured
constexpr int StretchMassimo = 4000;    // Qt's limit

QFont::Weight Peso(int peso) { return peso >= 600 ? QFont::Bold : QFont::Normal; }

}  // namespace

QStringList FontRealiser::Famiglie(std::string_view faccia) {
    const QString nome = QString::fromUtf8(faccia.data(), static_cast<qsizetype>(faccia.size()));
    // The edits draw the ohm sign as a character, so "Symbol" needs no symbol
    // font: a serif face with Greek letters, like the Symbol font's own.
    if (nome == QLatin1String("Symbol")) return {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")};
    if (nome == QLatin1String("Times New Roman")) return {nome, QStringLiteral("Liberation Serif")};
    if (nome == QLatin1String("Arial")) return {nome, QStringLiteral("Liberation Sans")};
    if (nome == QLatin1String("Courier New")) return {nome, QStringLiteral("Liberation Mono")};
    return {nome};
}

FontRealiser::Proporzioni FontRealiser::Misura(const QFont& base) {
    const QString chiave = base.key();
    if (const auto it = misure_.constFind(chiave); it != misure_.constEnd()) return *it;
    QFont f = base;
    f.setPixelSize(MisuraRiferimento);
    const QFontMetricsF m(f);
    const Proporzioni p{(m.ascent() + m.descent()) / MisuraRiferimento, m.averageCharWidth() / MisuraRiferimento};
    misure_.insert(chiave, p);
    return p;
}

QFont FontRealiser::Realizza(const SpecFont& spec) {
    QFont f;
    f.setFamilies(Famiglie(spec.faccia));
    f.setWeight(Peso(spec.peso));
    f.setStyleStrategy(QFont::PreferAntialias);
    const Proporzioni p = Misura(f);
    // At least one pixel: a window shrunk to nothing still gets valid fonts.
    const int pixel = std::max(1, static_cast<int>(std::lround(spec.altezza / p.altezza)));
    f.setPixelSize(pixel);
    const double naturale = p.larghezza * pixel;
    const int stretch = naturale > 0 ? static_cast<int>(std::lround(100.0 * spec.larghezza / naturale)) : 100;
    f.setStretch(std::clamp(stretch, 1, StretchMassimo));
    return f;
}

}  // namespace tarvelo
