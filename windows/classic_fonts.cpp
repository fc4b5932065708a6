// SPDX-License-Identifier: GPL-2.0-or-later
// The classic face names of the windows, and the installed faces that stand for them.
#include "classic_fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace tarvelo {

QStringList FamiglieClassiche(std::string_view faccia) {
    const QString nome = QString::fromUtf8(faccia.data(), static_cast<qsizetype>(faccia.size()));
    // The edits draw the ohm sign as a character, so "Symbol" needs no symbol
    // font: a serif face with Greek letters, like the Symbol font's own.
    if (nome == QLatin1String("Symbol")) return {QStringLiteral("Liberation Serif"), QStringLiteral("Times New Roman")};
    if (nome == QLatin1String("Times New Roman") || nome == QLatin1String("Poster Bodoni ATT")) {
        return {nome, QStringLiteral("Liberation Serif")};
    }
    if (nome == QLatin1String("Arial") || nome == QLatin1String("Arial Rounded MT Bold") ||
        nome == QLatin1String("MS Sans Serif")) {
        return {nome, QStringLiteral("Liberation Sans")};
    }
    if (nome == QLatin1String("Courier New")) return {nome, QStringLiteral("Liberation Mono")};
    return {nome};
}

QString FamigliaInstallata(std::string_view faccia) {
    // Asked again at every resize of the main window: kept once found.
    static QHash<QString, QString> trovate;
    const QString chiave = QString::fromUtf8(faccia.data(), static_cast<qsizetype>(faccia.size()));
    if (const auto it = trovate.constFind(chiave); it != trovate.constEnd()) return *it;
    // An installed face is taken as it is; only a face that is not there goes
    // to fontconfig for a substitute, which costs far more.
    // hasFamily() would take an alias that fontconfig resolves ("Times New
    // Roman" for Liberation Serif) as installed, and every font made with the
    // alias would then be resolved again: only a family really installed counts.
    static const QStringList installate = QFontDatabase::families();
    const QStringList candidate = FamiglieClassiche(faccia);
    QString scelta = candidate.front();
    for (const QString& c : candidate) {
        if (installate.contains(c, Qt::CaseInsensitive)) {
            scelta = c;
            break;
        }
    }
    trovate.insert(chiave, scelta);
    return scelta;
}

QFont FontClassico(std::string_view faccia, int pixel, bool grassetto, bool corsivo) {
    QFont f(FamigliaInstallata(faccia));
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

}  // namespace tarvelo
