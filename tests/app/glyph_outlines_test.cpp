// SPDX-License-Identifier: GPL-2.0-or-later
// Large glyphs filled from the outlines kept give the very pixels of Qt's own
// glyph run, load each outline once, and leave to Qt what Qt draws otherwise.
#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTextLayout>

#include "glyph_outlines.h"
#include "gui_support.h"

using namespace tarvelo;

namespace {

// Fills glyph runs with RiempiContorni and compares the image, pixel by pixel, with what
// drawGlyphRun gives for the same run, font and origin. Runs lays a text out and hands back its
// glyphs and places; Dipingi gives both drawings the same painter state. RiempiContorni keeps
// outlines from one call to the next, so they are emptied before each test and ContorniCaricati
// can be checked against the number of different glyphs. The last test covers refusals, which must
// draw nothing.
constexpr QRgb Sfondo = 0xffd4d0c8;

// Every character the windows show, and the marks of the series lists.
const QString Testo = QStringLiteral(
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~ "
    "\u00e0\u00e8\u00e9\u00ec\u00f2\u00f9\u00b1\u00b5\u00b0\u03a9");

// The style strategy is also handed to RiempiContorni as an argument, so the tests take it from
// this same font to keep both drawings alike.
QFont Font(const QString& faccia, int pixel, int stretch, bool grassetto) {
    QFont f(faccia);
    f.setPixelSize(pixel);
    f.setStretch(stretch);
    f.setBold(grassetto);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// One line can give several runs, since Qt takes a character the face lacks from another font. The
// runs are values and stay usable after the layout is gone.
QList<QGlyphRun> Runs(const QString& testo, const QFont& font) {
    QTextLayout layout(testo, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

// The painter as a widget's paint event has it: moved, clipped, a solid pen.
template <typename Disegno>
QImage Dipingi(QSize dimensione, const QFont& font, Disegno disegna) {
    QImage immagine(dimensione, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Sfondo);
    QPainter p(&immagine);
    p.translate(7, 5);
    // Moved by (7, 5) and smaller by (9, 6), the clip leaves 2 pixels free at the right and 1 at
    // the bottom, where a spill would show.
    p.setClipRect(QRect(QPoint(0, 0), dimensione - QSize(9, 6)));
    p.setFont(font);
    p.setPen(QColor(0x10, 0x20, 0x80));
    disegna(p);
    return immagine;
}

}  // namespace

class GlyphOutlinesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no row profits from
    // outlines left by an earlier one.
    void init() { SvuotaContorni(); }

    void sameAsQtsGlyphRun_data() {
        QTest::addColumn<QString>("faccia");
        QTest::addColumn<bool>("grassetto");
        QTest::addColumn<int>("stretch");
        QTest::addColumn<QPointF>("origine");
        // Whole, fractional and negative origins. 123.015625 is 123 and 1/64, which binary holds
        // exactly, and -4.5 pushes the text up past the clip's top.
        const QPointF origini[] = {{0, 0}, {0.3, 7.77}, {123.015625, -4.5}, {-3.2, 2.9}};
        for (const char* faccia : {"Liberation Sans", "Liberation Serif", "DejaVu Sans"}) {
            for (const bool grassetto : {false, true}) {
                for (const int stretch : {100, 71}) {
                    for (const QPointF& o : origini) {
                        // The name carries all four values, so each of the 48 rows can be told
                        // apart in a failure report.
                        QTest::addRow("%s%s, stretch %d, at %g,%g", faccia, grassetto ? " bold" : "", stretch, o.x(),
                                      o.y())
                            << QString::fromLatin1(faccia) << grassetto << stretch << o;
                    }
                }
            }
        }
    }

    // Sizes just past the glyph cache's up to a 4K window's captions.
    void sameAsQtsGlyphRun() {
        QFETCH(QString, faccia);
        QFETCH(bool, grassetto);
        QFETCH(int, stretch);
        QFETCH(QPointF, origine);
        for (const int pixel : {65, 97, 188, 333}) {
            const QFont font = Font(faccia, pixel, stretch, grassetto);
            // The box is about a third of the line's width, so the runs also carry glyphs that
            // fall outside the clip.
            const QSize box(QFontMetrics(font).horizontalAdvance(Testo) / 3, QFontMetrics(font).height() + 10);
            for (const QGlyphRun& run : Runs(Testo, font)) {
                const QImage qt = Dipingi(box, font, [&](QPainter& p) { p.drawGlyphRun(origine, run); });
                bool preso = false;
                const QImage nostro = Dipingi(box, font, [&](QPainter& p) {
                    // The font comes from the run and not from the one asked for: glyph indexes
                    // mean something only in the very face they were taken from.
                    preso = RiempiContorni(p, run.rawFont(), font.styleStrategy(), run.glyphIndexes(), run.positions(),
                                           origine);
                });
                QVERIFY2(preso, qPrintable(run.rawFont().familyName()));
                QVERIFY2(qt == nostro,
                         qPrintable(QStringLiteral("%1 px from %2").arg(pixel).arg(run.rawFont().familyName())));
            }
        }
    }

    // A second run, and a second paint, ask Qt for no outline it gave before.
    void eachOutlineLoadedOnce() {
        const QFont font = Font(QStringLiteral("Liberation Serif"), 150, 100, false);
        const QList<QGlyphRun> runs = Runs(QStringLiteral("Valore Successivo"), font);
        // Only the first run is drawn and counted below, so the text must not be split over
        // several fonts.
        QCOMPARE(runs.size(), 1);
        const QGlyphRun& run = runs.front();
        const QList<quint32> glifi = run.glyphIndexes();
        const QSet<quint32> diversi(glifi.cbegin(), glifi.cend());
        // The text must repeat glyphs, or loading one outline per glyph would give the same count
        // as loading each once. Its 17 characters are 13 different ones.
        QVERIFY(diversi.size() < glifi.size());
        for (int volta = 0; volta < 2; ++volta) {
            Dipingi(QSize(2000, 300), font, [&](QPainter& p) {
                // A failure here is recorded but leaves only the lambda, so the count below is
                // still compared.
                QVERIFY(RiempiContorni(p, run.rawFont(), font.styleStrategy(), glifi, run.positions(), {}));
            });
            // The expected number is the same in both rounds: a second paint that loaded again
            // would raise it.
            QCOMPARE(ContorniCaricati(), diversi.size());
        }
    }

    // Each row changes one thing from a plain run of 100 pixels, so a refusal can be put down to
    // that one condition.
    void leavesToQtWhatQtDrawsOtherwise_data() {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<qreal>("scala");
        QTest::addColumn<bool>("senzaPenna");
        QTest::addColumn<bool>("spaiati");
        QTest::newRow("from the glyph cache") << 64 << 1.0 << false << false;
        QTest::newRow("a painter that scales") << 100 << 1.5 << false << false;
        QTest::newRow("no pen") << 100 << 1.0 << true << false;
        QTest::newRow("glyphs without places") << 100 << 1.0 << false << true;
    }

    void leavesToQtWhatQtDrawsOtherwise() {
        QFETCH(int, pixel);
        QFETCH(qreal, scala);
        QFETCH(bool, senzaPenna);
        QFETCH(bool, spaiati);
        const QFont font = Font(QStringLiteral("Liberation Sans"), pixel, 100, false);
        const QGlyphRun run = Runs(QStringLiteral("Valore"), font).front();
        QList<QPointF> posizioni = run.positions();
        // Six glyphs are left with five places, so the two lists no longer pair up.
        if (spaiati) posizioni.removeLast();
        bool preso = true;
        const QImage immagine = Dipingi(QSize(900, 300), font, [&](QPainter& p) {
            // Comes after the move and clip of Dipingi, which therefore stay unscaled. A factor of
            // 1 changes nothing, so the other rows need no branch.
            p.scale(scala, scala);
            if (senzaPenna) p.setPen(Qt::NoPen);
            // The origin 80 pixels down keeps the word inside the clip, so that anything drawn by
            // mistake would be seen.
            preso = RiempiContorni(p, run.rawFont(), font.styleStrategy(), run.glyphIndexes(), posizioni, {0, 80});
        });
        QVERIFY(!preso);
        QImage vuota(immagine.size(), immagine.format());
        vuota.fill(Sfondo);
        QCOMPARE(immagine, vuota);  // and drew nothing
    }
};

TARVELO_GUI_TEST_MAIN(GlyphOutlinesTest)
#include "glyph_outlines_test.moc"
