// SPDX-License-Identifier: GPL-2.0-or-later
// How the controls and fonts of the main window follow its size.
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include "font_realiser.h"
#include "main_form_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

// Resizes the main form's client area and checks what follows: control rectangles, the font sizes
// FontPerClient asks for, and the fonts the widgets end up with. RealizzatoreFont, which turns a
// SpecFont of face, height, width and weight into a QFont, is also tested on its own, against a
// search over nearby sizes and against a second realiser that works without copies. Other slots
// take a window through several sizes and check that the last one decides. Widgets are read right
// after a resize without waiting for events, so layout has to happen within the resize.
class ScalingTest : public FinestraDiProva {
    Q_OBJECT

private Q_SLOTS:
    void scaling_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("banda1");
        QTest::addColumn<QRect>("value");
        QTest::addColumn<QRect>("spin1");  // SpinButton1
        QTest::addColumn<QRect>("bnext");  // BNextVal
        QTest::addColumn<QSize>("fontEdit");
        QTest::addColumn<QSize>("fontPulsanti");
        QTest::addColumn<QSize>("fontCoeffT");
        QTest::addColumn<QSize>("fontEtichette");
        QTest::newRow("design size") << QSize(632, 325) << QRect(190, 10, 31, 121) << QRect(0, 185, 241, 86)
                                     << QRect(395, 185, 21, 86) << QRect(475, 285, 156, 36) << QSize(35, 81)
                                     << QSize(8, 16) << QSize(23, 77) << QSize(14, 40);
        // The axes scale by different factors here, 800/632 and 600/325, so mixing them up would
        // show. Left, top, width and height are scaled separately and lose their fraction: for the
        // first band 190 * 800 / 632 = 240.5 gives 240, and 121 * 600 / 325 = 223.4 gives 223. The
        // edit font's height is a quarter of the client's, 150.
        QTest::newRow("800 x 600") << QSize(800, 600) << QRect(240, 18, 39, 223) << QRect(0, 341, 305, 158)
                                   << QRect(500, 341, 26, 158) << QRect(601, 526, 197, 66) << QSize(44, 150)
                                   << QSize(10, 30) << QSize(30, 142) << QSize(17, 75);
        QTest::newRow("twice the design size")
            << QSize(1264, 650) << QRect(380, 20, 62, 242) << QRect(0, 370, 482, 172) << QRect(790, 370, 42, 172)
            << QRect(950, 570, 312, 72) << QSize(70, 162) << QSize(16, 32) << QSize(47, 154) << QSize(28, 81);
        // An empty client area must give empty rectangles and zero font sizes, with nothing left
        // over from the previous size.
        QTest::newRow("nothing") << QSize(0, 0) << QRect(0, 0, 0, 0) << QRect(0, 0, 0, 0) << QRect(0, 0, 0, 0)
                                 << QRect(0, 0, 0, 0) << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << QSize(0, 0);
    }

    void scaling() {
        QFETCH(QSize, client);
        QFETCH(QRect, banda1);
        QFETCH(QRect, value);
        QFETCH(QRect, spin1);
        QFETCH(QRect, bnext);
        QFETCH(QSize, fontEdit);
        QFETCH(QSize, fontPulsanti);
        QFETCH(QSize, fontCoeffT);
        QFETCH(QSize, fontEtichette);
        // Taken before the resize and compared at the end: the menu bar does not scale with the
        // client area.
        const int altezzaMenu = f->menuBar()->height();
        const QFont fontMenu = f->menuBar()->font();
        f->Client()->resize(client);
        QCOMPARE(test::Banda(*f, Band::Banda1)->geometry(), banda1);
        QCOMPARE(Value()->geometry(), value);
        QCOMPARE(f->findChild<QWidget*>(QString::fromLatin1(nomi::Spin[0]))->geometry(), spin1);
        QCOMPARE(Bottone(Pulsante::BNextVal)->geometry(), bnext);
        const auto richieste = FontPerClient(client);
        const auto dim = [&](FontScalato s) {
            const SpecFont& x = richieste[static_cast<std::size_t>(s)];
            return QSize(x.larghezza, x.altezza);
        };
        QCOMPARE(dim(FontScalato::Value), fontEdit);
        QCOMPARE(dim(FontScalato::Toll), fontEdit);
        QCOMPARE(dim(FontScalato::Finestra), fontPulsanti);
        QCOMPARE(dim(FontScalato::CoeffT), fontCoeffT);
        QCOMPARE(dim(FontScalato::Label2), fontEtichette);
        QCOMPARE(richieste[0].peso, 700);
        QCOMPARE(richieste[3].peso, 400);
        // The realised fonts have the metrics asked for, where the face can hit them.
        if (client.height() > 100) {
            // Compares the request with what the widget's font really measures: averageCharWidth()
            // against the width, ascent plus descent against the height. The zero-sized row skips
            // this, as no font has such metrics.
            const std::pair<QWidget*, QSize> realizzati[] = {{Value(), fontEdit},
                                                             {CoeffT(), fontCoeffT},
                                                             {Bottone(Pulsante::BVal2Col), fontPulsanti},
                                                             {f->findChild<QLabel*>("Label1"), fontEtichette}};
            for (const auto& [w, atteso] : realizzati) {
                const QFontMetrics m(w->font());
                QCOMPARE(QSize(m.averageCharWidth(), m.ascent() + m.descent()), atteso);
            }
            QVERIFY(Value()->font().bold());
            QVERIFY(!CoeffT()->font().bold());
        }
        QCOMPARE(f->menuBar()->height(), altezzaMenu);
        QCOMPARE(f->menuBar()->font(), fontMenu);
    }

    // The spin arrows stand over the right end of their edit; its text stays
    // whole and left of them.
    void textClearOfTheSpinArrows_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("campo");
        QTest::addColumn<QString>("testo");
        for (const QSize c : {QSize(632, 325), QSize(800, 600), QSize(1264, 650), QSize(819, 450), QSize(640, 600)}) {
            const QByteArray d = QByteArray::number(c.width()) + "x" + QByteArray::number(c.height());
            QTest::addRow("%s, 0.25%%", d.constData()) << c << int(Edit::Toll) << QStringLiteral("0.25%");
            QTest::addRow("%s, 0.05%%", d.constData()) << c << int(Edit::Toll) << QStringLiteral("0.05%");
            QTest::addRow("%s, 200ppm", d.constData()) << c << int(Edit::CoeffT) << QStringLiteral("200ppm");
            QTest::addRow("%s, 97.6 GW", d.constData()) << c << int(Edit::Value) << QStringLiteral("97.6 GW");
        }
    }

    void textClearOfTheSpinArrows() {
        QFETCH(QSize, client);
        QFETCH(int, campo);
        QFETCH(QString, testo);
        f->Client()->resize(client);
        TEdit* e = test::Campo(*f, static_cast<Edit>(campo));
        e->ImpostaTestoMotore(testo.toStdString());
        Bottone(Pulsante::BCol2Val)->setFocus();  // no focus frame in the edit's colours
        // The spin buttons have an enumeration of their own, so the field is mapped by hand;
        // whatever is neither Value nor Toll falls to CoeffT.
        const Spin spin = campo == int(Edit::Value)  ? Spin::Value
                          : campo == int(Edit::Toll) ? Spin::Toll
                                                     : Spin::CoeffT;
        const QWidget* frecce = f->findChild<QWidget*>(QString::fromLatin1(nomi::Spin[static_cast<std::size_t>(spin)]));
        // The arrows' left edge in the edit's own coordinates, which needs both positions to be
        // relative to the same parent. The check after it confirms that the arrows do cover part
        // of the edit; without an overlap the rest would prove little.
        const int limite = frecce->x() - e->x();
        QVERIFY(limite < e->width());
        // The navy of the text, antialiased or not, where the frame is grey.
        const QImage img = e->grab().toImage();
        // Ends as the rightmost column with text, since x only grows. -1 means that no text pixel
        // was found, which would otherwise pass as clear of the arrows.
        int destra = -1;
        for (int x = 0; x < img.width(); ++x) {
            for (int y = 3; y < img.height() - 3; ++y) {
                const QColor c = img.pixelColor(x, y);
                // Greys and white have equal red and blue, so the difference is 0, while navy (0,
                // 0, 128) gives 128. A pixel half covered by antialiasing gives 64 and still
                // counts; below about a third of navy it does not.
                if (c.blue() - c.red() > 40) destra = x;
            }
        }
        QVERIFY2(destra >= 0, "no text drawn");
        QVERIFY2(destra < limite, qPrintable(QStringLiteral("text up to %1, arrows from %2").arg(destra).arg(limite)));
        // A line edit scrolls the beginning of a text that is too long out of view. Position 0
        // near the left edge shows that the text still starts there.
        QCOMPARE(e->cursorPositionAt(QPoint(4, e->height() / 2)), 0);
    }

    // Sizes measured on copies of one font of the face choose the fonts that
    // measuring a font of each size chooses, from far fewer fonts.
    void copiesChooseAsFontsOfTheirOwn() {
        // Both realisers live through the whole run, because their Misurati() counts build up over
        // the requests and are compared at the end.
        RealizzatoreFont copie;
        RealizzatoreFont proprie(false);
        for (const char* faccia : {"Symbol", "Arial", "Times New Roman", "Comic Sans MS", "Courier New"}) {
            // Heights go one by one up to 40, where a pixel is a large part of the size, then by
            // 17: 57, 74 and on to 397.
            for (int altezza = 1; altezza <= 400; altezza += altezza < 40 ? 1 : 17) {
                for (const int peso : {400, 700}) {
                    // Narrow, near the face's own width, and wide.
                    for (const int larghezza : {altezza / 6, altezza * 2 / 5, altezza * 3 / 2}) {
                        // Integer division makes the narrow width 0 for heights below 6, so
                        // requests without a width are tried too. A height of 10 gives widths 1, 4
                        // and 15.
                        const SpecFont r{faccia, altezza, larghezza, peso};
                        const QFont a = copie.Realizza(r);
                        const QFont b = proprie.Realizza(r);
                        QCOMPARE(a.key(), b.key());
                        QVERIFY(a == b);
                    }
                }
            }
        }
        // No width asked (a window a few pixels wide): the face's own width.
        QCOMPARE(copie.Realizza({"Arial", 40, 0, 400}).stretch(), int(QFont::Unstretched));
        QVERIFY2(copie.Misurati() * 2 < proprie.Misurati(),
                 qPrintable(QStringLiteral("%1 fonts measured with copies, %2 without")
                                .arg(copie.Misurati())
                                .arg(proprie.Misurati())));
    }

    // The average width computed from a face's tables is the one Qt measures,
    // over sizes and stretches far apart, up to where Qt's arithmetic would
    // overflow, which is left to measuring.
    void widthsFromTheTablesAsQtMeasuresThem_data() {
        QTest::addColumn<QString>("famiglia");
        QTest::addColumn<bool>("grassetto");
        for (const char* famiglia :
             {"Liberation Sans", "Liberation Serif", "Liberation Mono", "Comic Neue", "Quicksand", "CMU Serif"}) {
            for (const bool grassetto : {false, true}) {
                QTest::addRow("%s%s", famiglia, grassetto ? " bold" : "") << QString::fromLatin1(famiglia) << grassetto;
            }
        }
    }

    void widthsFromTheTablesAsQtMeasuresThem() {
        QFETCH(QString, famiglia);
        QFETCH(bool, grassetto);
        QFont font(famiglia);
        font.setBold(grassetto);
        font.setStyleStrategy(QFont::PreferAntialias);
        font.setPixelSize(100);
        const QRawFont faccia = QRawFont::fromFont(font);
        // Fails if the family is missing and another was substituted, since the widths would then
        // belong to a different face.
        QCOMPARE(faccia.familyName(), famiglia);
        QVERIFY(UnaLarghezzaPerStile(famiglia));
        const int media = MediaDaTabella(faccia);
        const int unita = qRound(faccia.unitsPerEm());
        QVERIFY(media > 0);
        for (const int pixel : {1, 2, 7, 13, 64, 65, 89, 102, 250, 304, 1000}) {
            for (const int stretch : {1, 2, 33, 50, 99, 100, 101, 103, 170, 1647, 2519, 4000}) {
                font.setPixelSize(pixel);
                font.setStretch(stretch);
                // A negative result stands for a width not computed. Of the 132 pairs just one may
                // give it, 1000 pixels at stretch 4000 with a product of 4 000 000; a width that
                // is computed must equal Qt's own.
                const int w = LarghezzaMediaDaTabella(media, unita, pixel, stretch);
                const QString caso = QStringLiteral("%1 px at stretch %2").arg(pixel).arg(stretch);
                // Only the widest of all, 40 000 pixels per em, may be past Qt's ints.
                QVERIFY2(w >= 0 || pixel * stretch >= 1000 * 4000, qPrintable(caso));
                QVERIFY2(w < 0 || w == QFontMetrics(font).averageCharWidth(), qPrintable(caso));
            }
        }
        // Far beyond the range, and with a zero stretch or a zero average, the answer must be -1
        // and not a made-up width.
        QCOMPARE(LarghezzaMediaDaTabella(media, unita, 9000, 4000), -1);
        QCOMPARE(LarghezzaMediaDaTabella(media, unita, 100, 0), -1);
        QCOMPARE(LarghezzaMediaDaTabella(0, unita, 100, 100), -1);
    }

    // A family with condensed styles draws some stretches with them, so its
    // widths are measured; one with a style per weight and slant is not.
    void familiesWithOtherWidthsAreMeasured() {
        // Needs no condensed styles, so it stands before the QSKIP, which ends the slot.
        QVERIFY(UnaLarghezzaPerStile(QStringLiteral("Liberation Sans")));
        // The condensed styles come with fonts-dejavu-extra, not with the core faces.
        if (!QFontDatabase::styles(QStringLiteral("DejaVu Sans")).join(u' ').contains(QStringLiteral("Condensed"))) {
            QSKIP("DejaVu Sans's condensed styles are not installed");
        }
        QVERIFY(!UnaLarghezzaPerStile(QStringLiteral("DejaVu Sans")));
    }

    // Against a search over every nearby size: no request misses a metric the
    // face can hit, whatever the realiser learned from the requests before.
    void fontsHitTheNearestMetric() {
        RealizzatoreFont realizzatore;
        for (const char* faccia : {"Symbol", "Arial", "Times New Roman"}) {
            // One realiser serves requests of growing height whose weight alternates, odd heights
            // being bold: 9 is bold, 22 is not, 35 is again.
            for (int altezza = 9; altezza <= 170; altezza += 13) {
                const int larghezza = altezza * 3 / 7;
                const SpecFont richiesta{faccia, altezza, larghezza, altezza % 2 ? 700 : 400};
                const QFont fatto = realizzatore.Realizza(richiesta);
                const QFontMetrics m(fatto);
                QFont prova = fatto;
                int migliore = -1;
                for (int p = std::max(1, fatto.pixelSize() - 12); p <= fatto.pixelSize() + 12; ++p) {
                    prova.setPixelSize(p);
                    const QFontMetrics mp(prova);
                    const int h = mp.ascent() + mp.descent();
                    // A tie goes to the smaller metric: for a height of 35, 34 wins over 36. The
                    // realiser must break ties in the same way, or the comparison below fails.
                    if (migliore < 0 || std::abs(h - altezza) < std::abs(migliore - altezza) ||
                        (std::abs(h - altezza) == std::abs(migliore - altezza) && h < migliore)) {
                        migliore = h;
                    }
                }
                QCOMPARE(m.ascent() + m.descent(), migliore);
                // The search left prova at its largest size. The chosen size must be back before
                // stretches are tried, as the average width depends on both.
                prova.setPixelSize(fatto.pixelSize());
                int largo = -1;
                for (int s = std::max(1, fatto.stretch() - 40); s <= fatto.stretch() + 40; ++s) {
                    prova.setStretch(s);
                    const int w = QFontMetrics(prova).averageCharWidth();
                    if (largo < 0 || std::abs(w - larghezza) < std::abs(largo - larghezza) ||
                        (std::abs(w - larghezza) == std::abs(largo - larghezza) && w < largo)) {
                        largo = w;
                    }
                }
                QCOMPARE(m.averageCharWidth(), largo);
            }
        }
    }

    // An edit's font depends on the size the window ends at, not on the sizes
    // it passed through: long texts narrowed to their room, short ones as asked.
    void editFontsFollowOnlyTheLastSize_data() {
        // Paths are judged by where they end. "there and back" returns to its first size after far
        // larger and smaller ones; "one pixel at a time" would show a font kept over from a nearly
        // equal size.
        QTest::addColumn<QList<QSize>>("percorso");
        QTest::newRow("grown") << QList<QSize>{{632, 325}, {1264, 650}};
        QTest::newRow("shrunk") << QList<QSize>{{1900, 1000}, {700, 400}};
        QTest::newRow("there and back") << QList<QSize>{{819, 450}, {3000, 1700}, {300, 200}, {819, 450}};
        QTest::newRow("one pixel at a time") << QList<QSize>{{1021, 633}, {1022, 633}, {1023, 633}, {1024, 633}};
        QTest::newRow("narrow and tall") << QList<QSize>{{1264, 650}, {640, 600}};
    }

    void editFontsFollowOnlyTheLastSize() {
        QFETCH(QList<QSize>, percorso);
        // The index is cast to Edit, so the order must follow its enumerators: Value, Toll,
        // CoeffT.
        const std::array<std::string, 3> testi{"97.6 GW", "0.25%", "200ppm"};
        const auto scrivi = [&](const TMainForm& finestra) {
            for (std::size_t e = 0; e < testi.size(); ++e) test::Campo(finestra, Edit(e))->ImpostaTestoMotore(testi[e]);
        };
        scrivi(*f);
        for (const QSize s : percorso) f->Client()->resize(s);
        // The reference: a second main form that gets the same texts and goes to the final size in
        // one step.
        TMainForm diretta;
        diretta.show();
        scrivi(diretta);
        diretta.Client()->resize(percorso.back());
        for (std::size_t e = 0; e < testi.size(); ++e) {
            const TEdit* percorsa = test::Campo(*f, Edit(e));
            const TEdit* aperta = test::Campo(diretta, Edit(e));
            // FontRichiesto() is the font before narrowing, font() the one in use. Both must be
            // independent of the path, and so must the text margins.
            QCOMPARE(percorsa->FontRichiesto(), aperta->FontRichiesto());
            QCOMPARE(percorsa->font(), aperta->font());
            QCOMPARE(percorsa->textMargins(), aperta->textMargins());
        }
        // "0.25%" is narrowed at every one of these sizes, "1%" never is.
        QVERIFY(Toll()->font().stretch() < Toll()->FontRichiesto().stretch());
        // A shorter text must undo the narrowing, so narrowing has to start from the requested
        // font and not from the one last in use.
        Toll()->ImpostaTestoMotore("1%");
        QCOMPARE(Toll()->font(), Toll()->FontRichiesto());
    }

    void scalingBackFromNothingRestoresTheLayout() {
        // At 0 by 0 the rectangles are empty, so a layout scaled from the current geometry could
        // not recover. One scaled from the design rectangles can, and at 632 by 325 it gives back
        // exactly those.
        f->Client()->resize(0, 0);
        f->Client()->resize(632, 325);
        // Controlli() and RettangoliProgetto have to list the controls in the same order.
        for (std::size_t i = 0; i < RettangoliProgetto.size(); ++i) {
            QCOMPARE(f->Controlli()[i]->geometry(), RettangoliProgetto[i]);
        }
    }

    void opensSizedFromTheScreen() {
        const QSize schermo = f->screen()->geometry().size();
        QCOMPARE(f->size(), DimensioneIniziale(schermo));
        // The width is four fifths of the screen's without the fraction: 1024 * 4 / 5 = 819.2
        // gives 819. The extra parentheses keep the comma inside the braces from splitting the
        // macro's arguments.
        QCOMPARE(DimensioneIniziale({800, 600}), (QSize{640, 371}));
        QCOMPARE(DimensioneIniziale({640, 480}), (QSize{512, 296}));
        QCOMPARE(DimensioneIniziale({1024, 768}), (QSize{819, 474}));
        QCOMPARE(DimensioneIniziale({1280, 1024}), (QSize{1024, 633}));
        if (schermo == QSize(800, 600)) QCOMPARE(f->size(), QSize(640, 371));
        // The controls follow the client area that the window got.
        QCOMPARE(test::Banda(*f, Band::Banda1)->geometry().left(), 190 * f->Client()->width() / 632);
    }
};

TARVELO_GUI_TEST_MAIN(ScalingTest)
#include "scaling_test.moc"
