// SPDX-License-Identifier: GPL-2.0-or-later
// Large glyphs filled from outlines kept per font, as Qt fills them.
#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QRawFont>

class QPainter;

namespace tarvelo {

// Above 64 pixels Qt draws a glyph run by asking FreeType for every glyph's
// outline again, hinting it at the face's own size, and filling the outlines
// of the whole run as one path: loading them is about a tenth of the repaint
// of a large window at a new size. Each outline is kept once per font and
// glyph instead, with the quadratic control point each of Qt's curves comes
// from, and the run's path is made from them with the very arithmetic Qt
// uses; the same path is filled the same way, so every pixel is the same.

// Fills glifi[i] at origine + posizioni[i] in the painter's pen, as
// QPainter::drawGlyphRun does for a run of font with the font's style
// strategy; false, drawing nothing, where Qt would draw otherwise (from its
// glyph cache, in colour, with a painter that scales or turns) or an outline
// is not made of lines and quadratic curves alone.
bool RiempiContorni(QPainter& p, const QRawFont& font, QFont::StyleStrategy strategia, const QList<quint32>& glifi,
                    const QList<QPointF>& posizioni, QPointF origine);

// How many outlines have been asked of Qt since the last SvuotaContorni.
qsizetype ContorniCaricati();
void SvuotaContorni();

}  // namespace tarvelo
