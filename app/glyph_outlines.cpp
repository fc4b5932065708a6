// SPDX-License-Identifier: GPL-2.0-or-later
// Large glyphs filled from outlines kept per font, as Qt fills them.
#include "glyph_outlines.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

#include "text_cache.h"

namespace tarvelo {

namespace {

// A drag meets new sizes all the time; the fonts kept are a few at most.
constexpr qsizetype FontMassimi = 8;
// Positions and outline points stay exact in doubles well past any window.
constexpr qreal Limite = 1 << 20;

// One step of a glyph's path placed at (0, 0): a move, a line, or a cubic
// curve with the quadratic control point Qt made it from.
struct Passo {
    QPainterPath::ElementType tipo;
    QPointF punto;
    QPointF controllo;
};

struct Contorno {
    std::vector<Passo> passi;
    bool usabile = true;
};

struct Font {
    bool usabile = true;
    QHash<quint32, Contorno> glifi;
};

void Svuota();

QHash<QRawFont, Font>& Fonts() {
    static QHash<QRawFont, Font> fonts = [] {
        // The fonts kept hold Qt's font engines: they go with the application.
        qAddPostRoutine(Svuota);
        return QHash<QRawFont, Font>();
    }();
    return fonts;
}

qsizetype caricati = 0;

void Svuota() {
    Fonts().clear();
}

// Points of Qt's outlines are whole 64ths of a pixel, or halfway between two:
// moved by a position in 64ths they stay exact.
bool Esatto(QPointF v) {
    const auto esatto = [](qreal c) { return std::abs(c) < Limite && std::floor(c * 128) == c * 128; };
    return esatto(v.x()) && esatto(v.y());
}

// QPointF's own == forgives a little; outlines must match to the last bit.
bool Uguali(QPointF a, QPointF b) {
    return a.x() == b.x() && a.y() == b.y();
}

// The control points of the cubic Qt makes from a quadratic curve, as Qt
// computes them.
std::pair<QPointF, QPointF> Controlli(QPointF inizio, QPointF q, QPointF fine) {
    return {(2 * q + inizio) / 3, (2 * q + fine) / 3};
}

Contorno Registra(const QPainterPath& forma) {
    Contorno c;
    const auto inusabile = [] { return Contorno{{}, false}; };
    QPointF corrente;
    const int n = forma.elementCount();
    for (int i = 0; i < n;) {
        const QPainterPath::Element e = forma.elementAt(i);
        if (e.isMoveTo() || e.isLineTo()) {
            const QPointF punto(e.x, e.y);
            if (!Esatto(punto)) return inusabile();
            c.passi.push_back({e.type, punto, {}});
            corrente = punto;
            ++i;
            continue;
        }
        if (!e.isCurveTo() || i + 2 >= n) return inusabile();
        const QPainterPath::Element d1 = forma.elementAt(i + 1);
        const QPainterPath::Element d2 = forma.elementAt(i + 2);
        if (d1.type != QPainterPath::CurveToDataElement || d2.type != QPainterPath::CurveToDataElement) {
            return inusabile();
        }
        const QPointF c1(e.x, e.y);
        const QPointF c2(d1.x, d1.y);
        const QPointF punto(d2.x, d2.y);
        if (!Esatto(punto)) return inusabile();
        // The quadratic's control point is a whole 64th; a curve that was not
        // made from one is left to Qt.
        const QPointF stima = (3 * c1 - corrente) / 2;
        const QPointF q(std::round(stima.x() * 64) / 64, std::round(stima.y() * 64) / 64);
        const auto [r1, r2] = Controlli(corrente, q, punto);
        if (std::abs(q.x()) >= Limite || std::abs(q.y()) >= Limite || !Uguali(r1, c1) || !Uguali(r2, c2)) {
            return inusabile();
        }
        c.passi.push_back({QPainterPath::CurveToElement, punto, q});
        corrente = punto;
        i += 3;
    }
    return c;
}

// Qt draws colour glyphs from images at any size.
bool Colori(const QRawFont& font) {
    for (const char* tabella : {"CBDT", "sbix", "COLR", "SVG "}) {
        if (!font.fontTable(tabella).isEmpty()) return true;
    }
    return false;
}

Font& Trova(const QRawFont& font) {
    QHash<QRawFont, Font>& fonts = Fonts();
    if (const auto it = fonts.find(font); it != fonts.end()) return *it;
    if (fonts.size() >= FontMassimi) fonts.clear();
    Font nuovo;
    nuovo.usabile = !Colori(font);
    return *fonts.insert(font, nuovo);
}

// As QFixed::fromReal and back: cut towards zero to a 64th.
qreal Fisso(qreal v) {
    return static_cast<qreal>(static_cast<int>(v * qreal(64))) / qreal(64);
}

}  // namespace

bool RiempiContorni(QPainter& p, const QRawFont& font, QFont::StyleStrategy strategia, const QList<quint32>& glifi,
                    const QList<QPointF>& posizioni, QPointF origine) {
    // Past the glyph cache's size, with a painter that only moves, Qt fills
    // outlines; a size of its own for that cache changes where.
    static const bool sogliaPropria = qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE");
    if (sogliaPropria || glifi.isEmpty() || glifi.size() != posizioni.size() || !font.isValid() ||
        font.pixelSize() <= CacheTesti::PixelDaGlyph || p.transform().type() > QTransform::TxTranslate ||
        p.pen().style() == Qt::NoPen) {
        return false;
    }
    Font& f = Trova(font);
    if (!f.usabile) return false;
    // Every outline first: the run is filled whole or left whole to Qt.
    for (const quint32 g : glifi) {
        auto it = f.glifi.find(g);
        if (it == f.glifi.end()) {
            ++caricati;
            it = f.glifi.insert(g, Registra(font.pathForGlyph(g)));
        }
        if (!it->usabile) return false;
    }
    for (const QPointF& posizione : posizioni) {
        const QPointF q = origine + posizione;
        if (!(std::abs(q.x()) < Limite && std::abs(q.y()) < Limite)) return false;
    }

    // The path QFontEngineFT::addGlyphsToPath makes for the run.
    QPainterPath forma;
    forma.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i < glifi.size(); ++i) {
        const QPointF posizione = origine + posizioni[i];
        const QPointF cp(Fisso(posizione.x()), Fisso(posizione.y()));
        QPointF corrente;
        for (const Passo& s : f.glifi.constFind(glifi[i])->passi) {
            const QPointF punto = cp + s.punto;
            if (s.tipo == QPainterPath::MoveToElement) {
                forma.moveTo(punto);
            } else if (s.tipo == QPainterPath::LineToElement) {
                forma.lineTo(punto);
            } else {
                const auto [c1, c2] = Controlli(corrente, cp + s.controllo, punto);
                forma.cubicTo(c1, c2, punto);
            }
            corrente = punto;
        }
    }
    if (forma.isEmpty()) return true;
    // As QPaintEngineEx::drawStaticTextItem fills it.
    const bool liscia = p.testRenderHint(QPainter::TextAntialiasing) && !(strategia & QFont::NoAntialias) &&
                        !p.testRenderHint(QPainter::Antialiasing);
    if (liscia) p.setRenderHint(QPainter::Antialiasing, true);
    p.fillPath(forma, p.pen().brush());
    if (liscia) p.setRenderHint(QPainter::Antialiasing, false);
    return true;
}

qsizetype ContorniCaricati() {
    return caricati;
}

void SvuotaContorni() {
    Svuota();
    caricati = 0;
}

}  // namespace tarvelo
