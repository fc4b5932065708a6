// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include "scaling.h"

namespace tarvelo {

// The classic face names, or the metric-compatible Liberation faces where the
// classic ones are not installed; fontconfig substitutes for anything else. Pixel size and stretch are chosen so that the
// font's cell height (ascent + descent) and average character width match.
// The metrics of each face are measured once and kept.
class FontRealiser {
public:
    QFont Realizza(const SpecFont& spec);

    // The families that can stand for a classic face name, best first.
    static QStringList Famiglie(std::string_view faccia);
    // The first of them that is installed, or the name for fontconfig to substitute.
    QString Famiglia(std::string_view faccia);

private:
    struct Proporzioni {
        double altezza;    // cell height per pixel of size
        double larghezza;  // average width per pixel of size
    };
    // Those of the Liberation faces, close enough to start from.
    static constexpr Proporzioni ProporzioniTipiche{1.11, 0.55};

    QHash<QString, Proporzioni> misure_;
    QHash<QString, QString> famiglie_;
};

}  // namespace tarvelo
