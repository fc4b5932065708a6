// SPDX-License-Identifier: GPL-2.0-or-later
// Large text drawn a few glyphs at a time gives the very pixels Qt's own
// drawing of the whole line gives, and what it does not take on is left to Qt.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>

#include "glyph_groups.h"
#include "gui_support.h"

using namespace tarvelo;

namespace {

// Paints the same text twice under the same painter state, once through Qt and once through
// DisegnaTesto or DisegnaLayout, and asks for equal images. Dipingi prepares image and painter for
// both, so a difference can come only from the drawing call passed in as a lambda. DisegnaTesto
// returns whether it took the text on; the last test checks that a refusal also leaves the
// background untouched.
constexpr QRgb Sfondo = 0xffd4d0c8;

// The size is in pixels, so it doesn't vary with the screen's resolution. The stretch is a
// percentage: 100 is the natural width, 71 a narrowed face.
QFont Font(const QString& faccia, int pixel, int stretch) {
    QFont f(faccia);
    f.setPixelSize(pixel);
    f.setStretch(stretch);
    return f;
}

// The painter as a widget's paint event has it: moved into the image and
// clipped to the widget.
template <typename Disegno>
QImage Dipingi(QSize dimensione, const QFont& font, QColor colore, Disegno disegna) {
    // The extra 14 by 10 pixels, with the move by (7, 5), leave a border of 7 at the sides and 5
    // above and below. Paint that spills past the clip lands there and shows up in the comparison.
    QImage immagine(dimensione + QSize(14, 10), QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Sfondo);
    QPainter p(&immagine);
    p.translate(7, 5);
    // Set after the move, so the rectangle is in the widget's own coordinates.
    p.setClipRect(QRect(QPoint(0, 0), dimensione));
    p.setFont(font);
    p.setPen(colore);
    disegna(p);
    return immagine;
}

// Both images must have the same size: only the first one's width and height are used to walk over
// the two.
int Diversi(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    }
    return n;
}

}  // namespace

class GlyphGroupsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test ties a _data slot to its test by name, so the two must be renamed together.
    // sameAsQtsOwnLayout has no table and runs once.
    void sameAsQtsOwnLine_data();
    void sameAsQtsOwnLine();
    void sameAsQtsOwnLayout();
    void leavesToQtWhatItDoesNotTake_data();
    void leavesToQtWhatItDoesNotTake();
};

void GlyphGroupsTest::sameAsQtsOwnLine_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("margine");  // room around the text; negative: too small, clipped
    const int centro = Qt::AlignCenter;
    const int sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    const int destra = Qt::AlignRight | Qt::AlignBottom;
    // Mnemonics are asked for here, but the text has no ampersand, so the line can still be taken
    // on; the refusal table has one with an ampersand.
    const int alto = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic;
    QTest::newRow("caption") << QStringLiteral("Tolleranza") << (centro | Qt::TextExpandTabs | Qt::TextForceLeftToRight)
                             << 9;
    QTest::newRow("caption with a dot") << QStringLiteral("Coeff. Temp.") << sinistra << 5;
    QTest::newRow("button, two spaces") << QStringLiteral("Colori  => Valore") << alto << 12;
    QTest::newRow("button") << QStringLiteral("Valore Successivo") << destra << 3;
    QTest::newRow("value, ohm sign") << QStringLiteral("4,7 k\u03a9") << centro << 1;
    QTest::newRow("accents and kerning") << QStringLiteral("più AVA Tff Wo") << sinistra << 6;
    QTest::newRow("spaces at both ends") << QStringLiteral("  1%  ") << destra << 4;
    QTest::newRow("too narrow, clipped") << QStringLiteral("Valore => Colori") << centro << -25;
    QTest::newRow("too narrow, right") << QStringLiteral("Tolleranza") << destra << -9;
    QTest::newRow("not clipped when asked") << QStringLiteral("Valore") << (centro | Qt::TextDontClip) << -15;
}

// Every face the desktop may give, over sizes Qt draws from outlines, narrowed
// as the window's fonts are.
void GlyphGroupsTest::sameAsQtsOwnLine() {
    QFETCH(QString, testo);
    QFETCH(int, flags);
    QFETCH(int, margine);
    // Counts the lines really taken on. Refused ones are skipped, so without this count a function
    // that always refused would pass.
    int presi = 0;
    for (const QString& faccia :
         {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans")}) {
        // Twelve sizes, from 65 to 406. The first is one above the 64 that the refusal table
        // expects to be left to Qt.
        for (int pixel = 65; pixel < 420; pixel += 31) {
            for (const int stretch : {100, 71}) {
                const QFont font = Font(faccia, pixel, stretch);
                const QFontMetrics fm(font);
                // The margin grows with the size: -25 at 65 pixels gives -32, so the box is too
                // narrow by a like share at each size.
                const int m = margine * pixel / 50;
                // The remainders vary the spare room between odd and even, so centring also meets
                // half pixels. The lower bound of 1 keeps a negative margin from giving an empty
                // box.
                const QSize box(std::max(1, fm.horizontalAdvance(testo) + m + pixel % 3),
                                std::max(1, fm.height() + m / 2 + pixel % 2));
                // Moves the left edge by 0 to 4 pixels and narrows the rectangle by as much, so
                // its right edge stays on the clip's.
                const QRect r(QPoint(pixel % 5, 0), box - QSize(pixel % 5, 0));
                const QColor colore = QColor::fromRgb(0x10, pixel % 200, 0x30);
                const QImage qt = Dipingi(box, font, colore, [&](QPainter& p) { p.drawText(r, flags, testo); });
                bool preso = false;
                // Dipingi returns only the image, so the answer of DisegnaTesto comes out through
                // the captured flag.
                const QImage nostro =
                    Dipingi(box, font, colore, [&](QPainter& p) { preso = DisegnaTesto(p, r, flags, testo); });
                if (!preso) continue;  // only at the edge of clipping
                ++presi;
                // The whole images are compared first; pixels are counted only for the message.
                // QFAIL returns, so the first difference ends the row.
                if (qt != nostro) {
                    QFAIL(qPrintable(QStringLiteral("%1, %2 px, stretch %3: %4 pixels differ")
                                         .arg(faccia)
                                         .arg(pixel)
                                         .arg(stretch)
                                         .arg(Diversi(qt, nostro))));
                }
            }
        }
    }
    // A row tries 3 faces, 12 sizes and 2 stretches, 72 in all, so at most 11 of them may be
    // refused.
    QVERIFY2(presi > 60, "the line was left to Qt nearly every time");
}

void GlyphGroupsTest::sameAsQtsOwnLayout() {
    for (const int pixel : {66, 150, 333}) {
        const QFont font = Font(QStringLiteral("Liberation Sans"), pixel, 100);
        QTextLayout layout(QStringLiteral("470 k\u03a9 \u00b15%"), font);
        // The layout has no line to draw until one is created between beginLayout and endLayout.
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QSize box(QFontMetrics(font).horizontalAdvance(layout.text()) + 20, QFontMetrics(font).height() + 4);
        // Fractions on both axes, so the placing between whole pixels must agree with Qt's too.
        const QPointF origine(3.25, 1.5);
        const QImage qt = Dipingi(box, font, Qt::black, [&](QPainter& p) { layout.draw(&p, origine); });
        // No answer is looked at here: only the pixels count.
        const QImage nostro = Dipingi(box, font, Qt::black, [&](QPainter& p) { DisegnaLayout(p, layout, origine); });
        QCOMPARE(Diversi(qt, nostro), 0);
    }
}

// A plain "Valore" at 100 pixels, centred, is the case the rows depart from, each in the respect
// it names. Right to left comes in three ways: from the painter, from the flags and from the
// letters themselves.
void GlyphGroupsTest::leavesToQtWhatItDoesNotTake_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("pixel");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("sottolineato");
    QTest::addColumn<bool>("destraSinistra");
    const int c = Qt::AlignCenter;
    QTest::newRow("from the glyph cache") << QStringLiteral("Valore") << 64 << c << false << false;
    QTest::newRow("a mnemonic") << QStringLiteral("&Valore") << 100 << (c | Qt::TextShowMnemonic) << false << false;
    QTest::newRow("two lines") << QStringLiteral("Valore\nColori") << 100 << c << false << false;
    QTest::newRow("a tab") << QStringLiteral("a\tb") << 100 << c << false << false;
    QTest::newRow("word wrap") << QStringLiteral("Valore") << 100 << (c | Qt::TextWordWrap) << false << false;
    // The cast is needed because Qt Test checks a value's type against its column, and a bare enum
    // value is not an int.
    QTest::newRow("justified") << QStringLiteral("Valore") << 100 << int(Qt::AlignJustify) << false << false;
    QTest::newRow("underlined") << QStringLiteral("Valore") << 100 << c << true << false;
    QTest::newRow("right to left") << QStringLiteral("Valore") << 100 << c << false << true;
    QTest::newRow("forced right to left")
        << QStringLiteral("Valore") << 100 << (c | Qt::TextForceRightToLeft) << false << false;
    QTest::newRow("Hebrew") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd") << 100 << c << false << false;
    QTest::newRow("nothing") << QString() << 100 << c << false << false;
}

void GlyphGroupsTest::leavesToQtWhatItDoesNotTake() {
    QFETCH(QString, testo);
    QFETCH(int, pixel);
    QFETCH(int, flags);
    QFETCH(bool, sottolineato);
    QFETCH(bool, destraSinistra);
    QFont font = Font(QStringLiteral("Liberation Sans"), pixel, 100);
    font.setUnderline(sottolineato);
    // Starts as the opposite of what is expected, so the test can't pass unless the call really
    // sets it.
    bool preso = true;
    const QImage immagine = Dipingi(QSize(900, 300), font, Qt::black, [&](QPainter& p) {
        // Done in the lambda because the painter exists only inside Dipingi.
        if (destraSinistra) p.setLayoutDirection(Qt::RightToLeft);
        preso = DisegnaTesto(p, QRect(0, 0, 900, 300), flags, testo);
    });
    QVERIFY(!preso);
    // A new QImage has undefined pixels, so it must be filled before it can stand for an untouched
    // background.
    QImage vuota(immagine.size(), immagine.format());
    vuota.fill(Sfondo);
    QCOMPARE(immagine, vuota);  // and drew nothing
}

TARVELO_GUI_TEST_MAIN(GlyphGroupsTest)
#include "glyph_groups_test.moc"
