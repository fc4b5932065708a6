// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's own style, with the one icon the windows need drawn in code.
#pragma once

#include <QProxyStyle>

#include "text_cache.h"
#include "widget_picture.h"

namespace tarvelo {

// The menu bar's overflow arrow is a picture file in Qt's styles, and reading
// it loads every image-format plugin at start-up, for an arrow that shows only
// when the window is too narrow for its menus: it is drawn in code instead
// (overflow_icon.h), and only once shown.
// Large enabled item text is drawn a few glyphs at a time (DisegnaTesto).
// Captions large enough to be drawn from outlines are drawn from CacheTesti;
// button texts are not: over the style's button pictures a kept text did not
// always match one drawn afresh. Buttons and edits with such text keep their
// whole pictures in Quadri() instead.
class TStile : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    [[nodiscard]] QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione = nullptr,
                                     const QWidget* widget = nullptr) const override;
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // Off, every text is drawn as the desktop's style draws it, whole, and
    // what was kept stays for when it is on again (for comparing).
    void ImpostaCacheTesti(bool attiva) { cacheAttiva_ = attiva; }
    [[nodiscard]] CacheTesti& Testi() const { return testi_; }
    [[nodiscard]] CacheQuadri& Quadri() const { return quadri_; }
    // Where w keeps its pictures: only under this style, and only for text
    // that Qt draws from outlines.
    static CacheQuadri* QuadriPer(const QWidget* w);
    // The same for a widget without text, once it is large enough that its
    // picture is copied back faster than it is painted.
    static CacheQuadri* QuadriDi(const QWidget* w);
    // Whether w's large text may be drawn a few glyphs at a time: under this
    // style, with its caches on, over a base style that draws text as Qt's
    // common style does.
    static bool GlifiAGruppi(const QWidget* w);

private:
    // Whether the caches are on and the base style draws item text as Qt's
    // common style does.
    [[nodiscard]] bool GlifiAttivi() const;
    // The pictures of w's style, if that is this style.
    static CacheQuadri* QuadriDelloStile(const QWidget* w);

    bool cacheAttiva_ = true;
    mutable CacheTesti testi_;
    mutable CacheQuadri quadri_;
};

}  // namespace tarvelo
