// SPDX-License-Identifier: GPL-2.0-or-later
// Large text drawn as Qt draws it, a few glyphs at a time.
#pragma once

#include <QPointF>
#include <QRect>

class QPainter;
class QString;
class QTextLayout;

namespace tarvelo {

// Qt fills the outlines of a whole line of large text as one shape, and its
// rasteriser slows down far more than in proportion with the shape's width:
// a 300-pixel caption costs about three times what its glyphs cost one by one.
// Glyphs whose pixels share no column with the others' are filled apart,
// which gives every pixel the very value the whole line would have.

// Whether text has nothing that reads right to left, so that one left-to-right
// line lays it out.
bool SoloDaSinistra(const QString& testo);

// As QTextLayout::draw(p, origine) for a layout of one line.
void DisegnaLayout(QPainter& p, const QTextLayout& layout, QPointF origine);

// As p.drawText(r, flags, testo); false, drawing nothing, for what it does not
// take on: text Qt draws from its glyph cache (at most 64 pixels), several
// lines, tabs, mnemonics, right-to-left text, decorated fonts, a painter that
// scales or turns.
bool DisegnaTesto(QPainter& p, const QRect& r, int flags, const QString& testo);

}  // namespace tarvelo
