// SPDX-License-Identifier: GPL-2.0-or-later
// Qt fonts that have the cell height and average character width asked for.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include "scaling.h"

namespace tarvelo {

// The classic face names are asked of fontconfig, with the metric-compatible
// Liberation faces behind them. Pixel size and stretch are chosen so that the
// font's cell height (ascent + descent) and average character width match.
// The metrics of each face are measured once and kept.
class FontRealiser {
public:
    QFont Realizza(const SpecFont& spec);

    // The families asked for a classic face name, best first.
    static QStringList Famiglie(std::string_view faccia);

private:
    struct Proporzioni {
        double altezza;    // cell height per pixel of size
        double larghezza;  // average width per pixel of size
    };
    Proporzioni Misura(const QFont& base);

    QHash<QString, Proporzioni> misure_;
};

}  // namespace tarvelo
