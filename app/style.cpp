// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's own style, with the one icon the windows need drawn in code.
#include "style.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "glyph_groups.h"
#include "overflow_icon.h"

namespace tarvelo {

QIcon TStile::standardIcon(StandardPixmap icona, const QStyleOption* opzione, const QWidget* widget) const {
    if (icona != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(icona, opzione, widget);
    const QColor colore = (widget ? widget->palette() : QApplication::palette()).color(QPalette::ButtonText);
    return IconaEspansione(colore);
}

bool TStile::GlifiAttivi() const {
    if (!cacheAttiva_) return false;
    const QString base = baseStyle()->name();
    return base == QLatin1String("fusion") || base == QLatin1String("windows");
}

bool TStile::GlifiAGruppi(const QWidget* w) {
    const auto* stile = qobject_cast<const TStile*>(w->style());
    return stile && stile->GlifiAttivi();
}

CacheQuadri* TStile::QuadriDelloStile(const QWidget* w) {
    const auto* stile = qobject_cast<const TStile*>(w->style());
    return stile ? &stile->quadri_ : nullptr;
}

CacheQuadri* TStile::QuadriDi(const QWidget* w) {
    return w->width() * w->height() >= CacheQuadri::AreaMinima ? QuadriDelloStile(w) : nullptr;
}

CacheQuadri* TStile::QuadriPer(const QWidget* w) {
    return w->font().pixelSize() > CacheTesti::PixelDaGlyph ? QuadriDelloStile(w) : nullptr;
}

void TStile::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                          const QString& text, QPalette::ColorRole textRole) const {
    const auto disegna = [&](QPainter* p, const QRect& r) {
        // As the common style draws enabled text, a few glyphs at a time.
        if (enabled && GlifiAttivi()) {
            const QPen prima = p->pen();
            if (textRole != QPalette::NoRole) p->setPen(QPen(pal.brush(textRole), prima.widthF()));
            const bool fatto = DisegnaTesto(*p, r, flags, text);
            if (textRole != QPalette::NoRole) p->setPen(prima);
            if (fatto) return;
        }
        QProxyStyle::drawItemText(p, r, flags, pal, enabled, text, textRole);
    };
    const QBrush pennello = textRole == QPalette::NoRole ? painter->pen().brush() : pal.brush(textRole);
    // Disabled text may be dithered against the background, a pattern tied to
    // where it lies; button texts are left to the style (see the class).
    if (!cacheAttiva_ || !enabled || pennello.style() != Qt::SolidPattern || textRole == QPalette::ButtonText) {
        disegna(painter, rect);
        return;
    }
    testi_.Disegna(painter, rect, flags, text, pennello.color(), disegna);
}

}  // namespace tarvelo
