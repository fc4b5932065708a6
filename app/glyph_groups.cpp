// SPDX-License-Identifier: GPL-2.0-or-later
// Large text drawn as Qt draws it, a few glyphs at a time.
#include "glyph_groups.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "glyph_outlines.h"
#include "text_cache.h"

namespace tarvelo {

namespace {

// The flags DisegnaTesto draws as Qt does; mnemonics only matter with an '&',
// tabs with a tab.
constexpr int FlagAccolti = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine | Qt::TextDontClip |
                            Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextExpandTabs |
                            Qt::TextIncludeTrailingSpaces | Qt::TextForceLeftToRight;

// Characters that make Qt's text formatting more than one plain line.
bool Semplice(const QString& testo) {
    return std::none_of(testo.cbegin(), testo.cend(), [](QChar c) {
        return c == u'&' || c == u'\t' || c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator || c == QChar(0x9c);
    });
}

// A run's glyphs with the box of each one's ink (see Scatola); a glyph without
// ink (a space) has an empty box.
struct Run {
    QGlyphRun run;
    QList<quint32> glifi;
    QList<QPointF> posizioni;
    std::vector<QRectF> scatole;
    QFont::StyleStrategy strategia;  // the layout font's, which its faces keep
};

// The layout places its glyphs in 64ths of a pixel from its origin cut to
// 64ths; glyph runs cut origin and glyph offset together, which differs where
// the origin is left of or above the painter's.
QPointF Fissa(QPointF origine) {
    return {std::trunc(origine.x() * 64) / 64, std::trunc(origine.y() * 64) / 64};
}

// Qt fills large glyphs from outlines scaled from the face's own, which are
// the same at every size to within a twentieth of a pixel: a glyph's box is
// kept per pixel of size, and taken a quarter of a pixel wider all round, so
// that a new size does not load every outline twice.
constexpr qreal Tolleranza = 0.25;
constexpr qsizetype FacceMassime = 64;  // a drag meets a new stretch at many sizes

using ScatoleFaccia = QHash<quint32, QRectF>;

ScatoleFaccia& Faccia(const QString& nome) {
    static QHash<QString, ScatoleFaccia> facce;
    if (!facce.contains(nome) && facce.size() >= FacceMassime) facce.clear();
    return facce[nome];
}

QRectF Scatola(const QRawFont& font, quint32 glifo, ScatoleFaccia& scatole) {
    const qreal pixel = font.pixelSize();
    auto trovata = scatole.constFind(glifo);
    if (trovata == scatole.constEnd()) {
        const QPainterPath contorno = font.pathForGlyph(glifo);
        const QRectF r = contorno.isEmpty() ? QRectF() : contorno.controlPointRect();
        trovata = scatole.insert(glifo, QRectF(r.x() / pixel, r.y() / pixel, r.width() / pixel, r.height() / pixel));
    }
    const QRectF& r = *trovata;
    if (r.isNull()) return {};
    return QRectF(r.x() * pixel, r.y() * pixel, r.width() * pixel, r.height() * pixel)
        .adjusted(-Tolleranza, -Tolleranza, Tolleranza, Tolleranza);
}

// The layout's font at one fixed size names the face, weight, style, stretch
// and hinting of its boxes.
std::vector<Run> Misura(const QTextLayout& layout, QPointF origine) {
    QFont unita = layout.font();
    unita.setPixelSize(100);
    const QString chiave = unita.key();
    std::vector<Run> runs;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        Run r{run, run.glyphIndexes(), run.positions(), {}, layout.font().styleStrategy()};
        const QRawFont font = run.rawFont();
        // The run's face may be a fallback for characters the font lacks.
        // Without a size, or with glyphs and places that do not pair up, the
        // boxes stay unknown and the run is drawn whole.
        if (font.pixelSize() <= 0 || r.posizioni.size() != r.glifi.size()) {
            runs.push_back(std::move(r));
            continue;
        }
        ScatoleFaccia& faccia = Faccia(chiave + u'|' + font.familyName() + u'|' + font.styleName());
        r.scatole.reserve(static_cast<std::size_t>(r.glifi.size()));
        for (qsizetype i = 0; i < r.glifi.size(); ++i) {
            const QRectF s = Scatola(font, r.glifi[i], faccia);
            r.scatole.push_back(s.isNull() ? QRectF() : s.translated(origine + r.posizioni[i]));
        }
        runs.push_back(std::move(r));
    }
    return runs;
}

bool Misurato(const Run& r) {
    return static_cast<qsizetype>(r.scatole.size()) == r.glifi.size();
}

// Whether every pixel the ink touches lies inside r.
bool Dentro(const std::vector<Run>& runs, const QRectF& r) {
    for (const Run& run : runs) {
        if (!Misurato(run)) return false;
        for (const QRectF& s : run.scatole) {
            if (s.isNull()) continue;
            if (std::floor(s.left()) < r.left() || std::floor(s.right()) >= r.right() ||
                std::floor(s.top()) < r.top() || std::floor(s.bottom()) >= r.bottom()) {
                return false;
            }
        }
    }
    return true;
}

// From the outlines kept, or by Qt where they cannot give its pixels.
void DisegnaParte(QPainter& p, const Run& r, qsizetype da, qsizetype a, QPointF origine) {
    const bool tutto = da == 0 && a == r.glifi.size();
    const QList<quint32> glifi = tutto ? r.glifi : r.glifi.mid(da, a - da);
    const QList<QPointF> posizioni = tutto ? r.posizioni : r.posizioni.mid(da, a - da);
    const bool decorato = r.run.overline() || r.run.underline() || r.run.strikeOut();
    if (!decorato && RiempiContorni(p, r.run.rawFont(), r.strategia, glifi, posizioni, origine)) return;
    if (tutto) {
        p.drawGlyphRun(origine, r.run);
        return;
    }
    QGlyphRun parte = r.run;
    parte.setGlyphIndexes(glifi);
    parte.setPositions(posizioni);
    p.drawGlyphRun(origine, parte);
}

// The run is cut before a glyph when its ink and that of all after it lies a
// whole pixel column right of the ink of all before it: no pixel then takes
// coverage from both sides.
void DisegnaRun(QPainter& p, const Run& r, QPointF origine) {
    if (!Misurato(r)) {
        DisegnaParte(p, r, 0, r.glifi.size(), origine);
        return;
    }
    const std::size_t n = r.scatole.size();
    constexpr qreal Nulla = std::numeric_limits<qreal>::infinity();
    // The leftmost column the ink touches from each glyph on.
    std::vector<qreal> daQui(n + 1, Nulla);
    for (std::size_t i = n; i-- > 0;) {
        daQui[i] = r.scatole[i].isNull() ? daQui[i + 1] : std::min(daQui[i + 1], std::floor(r.scatole[i].left()));
    }
    qsizetype inizio = 0;
    qreal finora = -Nulla;  // the rightmost column the ink before the glyph at hand touches
    for (std::size_t i = 0; i < n; ++i) {
        const auto qui = static_cast<qsizetype>(i);
        if (qui > inizio && finora > -Nulla && daQui[i] < Nulla && daQui[i] > finora + 1) {
            DisegnaParte(p, r, inizio, qui, origine);
            inizio = qui;
        }
        if (!r.scatole[i].isNull()) finora = std::max(finora, std::floor(r.scatole[i].right()));
    }
    DisegnaParte(p, r, inizio, r.glifi.size(), origine);
}

void Disegna(QPainter& p, const std::vector<Run>& runs, QPointF origine) {
    for (const Run& r : runs) DisegnaRun(p, r, origine);
}

}  // namespace

bool SoloDaSinistra(const QString& testo) {
    return std::none_of(testo.cbegin(), testo.cend(), [](QChar c) {
        switch (c.direction()) {
            case QChar::DirR:
            case QChar::DirAL:
            case QChar::DirAN:
            case QChar::DirRLE:
            case QChar::DirRLO:
            case QChar::DirRLI:
            case QChar::DirFSI:
            case QChar::DirLRE:
            case QChar::DirLRO:
            case QChar::DirLRI:
            case QChar::DirPDF:
            case QChar::DirPDI: return true;
            default: return false;
        }
    });
}

void DisegnaLayout(QPainter& p, const QTextLayout& layout, QPointF origine) {
    const QPointF fissa = Fissa(origine);
    Disegna(p, Misura(layout, fissa), fissa);
}

bool DisegnaTesto(QPainter& p, const QRect& rect, int flags, const QString& testo) {
    const QFont font = p.font();
    if (testo.isEmpty() || (flags & ~FlagAccolti) || (flags & Qt::AlignJustify) ||
        font.pixelSize() <= CacheTesti::PixelDaGlyph || font.underline() || font.overline() || font.strikeOut() ||
        (p.layoutDirection() == Qt::RightToLeft && !(flags & Qt::TextForceLeftToRight)) || !SoloDaSinistra(testo) ||
        p.transform().type() > QTransform::TxTranslate || !Semplice(testo)) {
        return false;
    }
    // Laid out as QPainter lays out one line: left-aligned in a line wider
    // than any text, then placed by the flags.
    QTextLayout layout(testo, font);
    QTextOption opzione;
    opzione.setTextDirection((flags & Qt::TextForceLeftToRight) ? Qt::LeftToRight : p.layoutDirection());
    opzione.setAlignment(Qt::AlignLeft);
    opzione.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(opzione);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine riga = layout.createLine();
    riga.setLineWidth(0x01000000);
    riga.setPosition(QPointF(0, 0));
    layout.endLayout();
    if (layout.lineCount() != 1) return false;

    const QRectF r(rect);
    const qreal altezza = riga.ascent() + riga.descent();
    qreal yoff = 0;
    if (flags & Qt::AlignBottom) {
        yoff = r.height() - altezza;
    } else if (flags & Qt::AlignVCenter) {
        yoff = (r.height() - altezza) / 2;
    }
    // The box Qt clips against is placed by the text's natural width, the
    // line by its advance.
    const auto scostamento = [&](qreal larghezza) {
        if (flags & Qt::AlignRight) return r.width() - larghezza;
        if (flags & Qt::AlignHCenter) return (r.width() - larghezza) / 2;
        return qreal(0);
    };
    const QPointF origine = Fissa(QPointF(r.x() + scostamento(riga.horizontalAdvance()), r.y() + yoff));
    const std::vector<Run> runs = Misura(layout, origine);
    // Qt clips to r when the line's box does not fit in it. Ink inside r is the
    // same either way; otherwise, where rounding the box's place would change
    // whether it is clipped, Qt's own drawing decides.
    bool taglia = false;
    if (!(flags & Qt::TextDontClip) && !Dentro(runs, r)) {
        const qreal larghezza = riga.naturalTextWidth();
        const QRectF limiti(r.x() + scostamento(larghezza), r.y() + yoff, larghezza, altezza);
        const QRectF arrotondati(r.x() + std::round(scostamento(larghezza)), r.y() + std::round(yoff), larghezza,
                                 altezza);
        taglia = !r.contains(limiti);
        if (taglia != !r.contains(arrotondati)) return false;
    }
    if (taglia) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    Disegna(p, runs, origine);
    if (taglia) p.restore();
    return true;
}

}  // namespace tarvelo
