// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#include "font_realiser.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace tarvelo {

namespace {

constexpr int MisuraMinima = 20;  // below it rounding spoils the proportions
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

QString FontRealiser::Famiglia(std::string_view faccia) {
    const QString chiave = QString::fromUtf8(faccia.data(), static_cast<qsizetype>(faccia.size()));
    if (const auto it = famiglie_.constFind(chiave); it != famiglie_.constEnd()) return *it;
    // An installed face is taken as it is; only a face that is not there goes
    // to fontconfig for a substitute, which costs far more.
    const QStringList candidate = Famiglie(faccia);
    QString scelta = candidate.front();
    for (const QString& c : candidate) {
        if (QFontDatabase::hasFamily(c)) {
            scelta = c;
            break;
        }
    }
    famiglie_.insert(chiave, scelta);
    return scelta;
}

QFont FontRealiser::Realizza(const SpecFont& spec) {
    QFont f;
    f.setFamily(Famiglia(spec.faccia));
    f.setWeight(Peso(spec.peso));
    f.setStyleStrategy(QFont::PreferAntialias);
    const QString chiave = f.key();
    const auto nota = misure_.constFind(chiave);
    Proporzioni p = nota != misure_.constEnd() ? *nota : ProporzioniTipiche;
    // At least one pixel: a window shrunk to nothing still gets valid fonts.
    const auto pixelPer = [&spec](const Proporzioni& q) {
        return std::max(1, static_cast<int>(std::lround(spec.altezza / q.altezza)));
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
    const int stretch = naturale > 0 ? static_cast<int>(std::lround(100.0 * spec.larghezza / naturale)) : 100;
    f.setStretch(std::clamp(stretch, 1, StretchMassimo));
    return f;
}

}  // namespace tarvelo
