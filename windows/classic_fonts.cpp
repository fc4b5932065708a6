// SPDX-License-Identifier: GPL-2.0-or-later
// The classic face names of the windows, and the installed faces that stand for them.
#include "classic_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace tarvelo {

QStringList FamiglieClassiche(std::string_view faccia) {
    const QString nome = QString::fromUtf8(faccia.data(), static_cast<qsizetype>(faccia.size()));
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    // The edits draw the ohm sign as a character, so "Symbol" needs no symbol
    // font: a serif face with Greek letters, like the Symbol font's own.
    if (nome == QLatin1String("Symbol") || nome == QLatin1String("Times New Roman")) return {serif};
    if (nome == QLatin1String("Courier New")) return {QStringLiteral("Liberation Mono")};
    // A remake of the casual face, from fonts-comic-neue.
    if (nome == QLatin1String("Comic Sans MS")) return {QStringLiteral("Comic Neue"), sans};
    // A sans with rounded ends, from fonts-quicksand.
    if (nome == QLatin1String("Arial Rounded MT Bold")) return {QStringLiteral("Quicksand"), sans};
    // A modern face of high contrast, as Bodoni is, from fonts-cmu: its bold
    // has lining figures, and the series list shows nothing but digits.
    if (nome == QLatin1String("Poster Bodoni ATT")) return {QStringLiteral("CMU Serif"), serif};
    // "System", "MS Sans Serif", "Arial" and anything else: the sans.
    return {sans, QStringLiteral("DejaVu Sans")};
}

QString FamigliaInstallata(std::string_view faccia) {
    // Asked again at every resize of the main window: kept once found.
    static QHash<QString, QString> trovate;
    const QString chiave = QString::fromUtf8(faccia.data(), static_cast<qsizetype>(faccia.size()));
    if (const auto it = trovate.constFind(chiave); it != trovate.constEnd()) return *it;
    // hasFamily() would take an alias that fontconfig resolves ("Times New
    // Roman" for Liberation Serif) as installed, and every font made with the
    // alias would then be resolved again: only a family really installed counts.
    static const QStringList installate = QFontDatabase::families();
    const QStringList candidate = FamiglieClassiche(faccia);
    QString scelta = candidate.back();
    for (const QString& c : candidate) {
        if (installate.contains(c, Qt::CaseInsensitive)) {
            scelta = c;
            break;
        }
    }
    trovate.insert(chiave, scelta);
    return scelta;
}

void FontApplicazioneProporzionale() {
    if (!QFontInfo(QApplication::font()).fixedPitch()) return;
    QFont f = QApplication::font();
    f.setFamily(FamigliaInstallata("System"));
    QApplication::setFont(f);
}

QFont FontClassico(std::string_view faccia, int pixel, bool grassetto, bool corsivo) {
    QFont f(FamigliaInstallata(faccia));
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    f.setItalic(corsivo);
    return f;
}

}  // namespace tarvelo
