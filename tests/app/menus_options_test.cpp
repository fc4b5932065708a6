// SPDX-License-Identifier: GPL-2.0-or-later
// The menu, its two options, and the push buttons and arrows that drive the engine.
#include <QMenuBar>
#include <QToolButton>
#include "main_form_fixture.h"
#include "overflow_icon.h"

using namespace tarvelo;
using namespace tarvelo::test;

// Drives the main window through its menu actions, push buttons and arrow buttons, and looks at
// the drawn icon of the menu bar's overflow button. The base class opens a fresh window in f for
// each test function, so expected texts start from 1.0 Ω and the bands "scuro nero oro". Clicks
// inside one function build on one another, so their order matters. A test that provokes a message
// box reads it through messaggi, because cleanup() fails on one left over. The two icon tests call
// IconaEspansione() directly and compare sizes and pixels.
class MenusOptionsTest : public FinestraDiProva {
    Q_OBJECT

private Q_SLOTS:
    // Azione() finds an action by its object name, so a renamed action fails here with that name
    // in the report. The null check comes first because a failed QVERIFY2 leaves the function,
    // which keeps a->text() from being called on a null pointer.
    void menuItemsWithTheirNamesAndChecks() {
        const std::pair<const char*, const char*> voci[] = {
            {"Esci2", "&Esci"},
            {"CodiceaColori2", "&Codice a Colori"},
            {"Valorinormalizzati1", "&Valori normalizzati"},
            {"SerieE3", "Serie E3 (50%)"},
            {"SerieE6", "Serie E6 (20%)"},
            {"SerieE12101", "Serie E12 (10%)"},
            {"SerieE2451", "Serie E24 (5%)"},
            {"SerieE481", "Serie E48 (2%)"},
            {"SerieE9621", "Serie E96 (1%)"},
            {"Serie1", "Serie E192 (0.5%)"},
            {"Strumenti1", "S&trumenti"},
            {"CodiceSMD1", "Codice &SMD..."},
            {"SoloStd", "Mostra solo valori standard"},
            {"AutRic", "Ricalcolo automatico del valore"},
            {"Aiuto2", "&Aiuto"},
            {"Informazionisu2", "Informazioni su..."},
            {"GNUPublicLicense1", "GNU Public License"},
        };
        for (const auto& [nome, testo] : voci) {
            QAction* a = Azione(nome);
            QVERIFY2(a, nome);
            QCOMPARE(a->text(), QString::fromUtf8(testo));
        }
        // The whole list is compared, so a menu added, dropped or moved fails as well as one
        // renamed. The ampersand marks the mnemonic: S&trumenti answers to T while &Standard
        // answers to S.
        QStringList barra;
        for (QAction* a : f->menuBar()->actions()) barra << a->text();
        QCOMPARE(barra, (QStringList{"&File", "&Standard", "S&trumenti", "&Opzioni", "&Aiuto"}));
        // optionsFlipTheirChecks() relies on these starting states: its first trigger of AutRic
        // turns that option on, its first trigger of SoloStd turns that one off.
        QVERIFY(Azione(nomi::SoloStd)->isChecked());
        QVERIFY(!Azione(nomi::AutRic)->isChecked());
    }

    // The overflow arrow: two chevrons at whatever size it is asked for,
    // clear at its edges, with a disabled look of its own.
    void overflowArrowAtEverySize_data() {
        QTest::addColumn<int>("lato");
        for (const int lato : {16, 24, 32, 12}) QTest::addRow("%d px", lato) << lato;
    }

    void overflowArrowAtEverySize() {
        QFETCH(int, lato);
        const QColor colore(20, 30, 120);
        const QIcon icona = IconaEspansione(colore);
        QVERIFY(!icona.isNull());
        // Asked for a box that is not square, the icon answers with a square on the shorter side:
        // 16x21 gives 16x16.
        QCOMPARE(icona.actualSize(QSize(lato, lato + 5)), QSize(lato, lato));
        // The ratio is given as 1.0 so that the picture is lato pixels a side whatever the
        // screen's own ratio; the loops below index it on that basis.
        const QImage img = icona.pixmap(QSize(lato, lato), 1.0).toImage();
        QCOMPARE(img.size(), QSize(lato, lato));
        // Ink in the left and the right chevron, each darkest in the icon's own colour.
        int sinistra = 0;
        int destra = 0;
        int piuScuro = 0;
        QColor pieno;
        for (int y = 0; y < lato; ++y) {
            for (int x = 0; x < lato; ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() == 0) continue;
                (x < lato / 2 ? sinistra : destra) += 1;
                // Pixels at the edge of a stroke may be partly transparent, so the most opaque one
                // stands for the stroke's pure colour.
                if (c.alpha() > piuScuro) {
                    piuScuro = c.alpha();
                    pieno = c;
                }
            }
        }
        QVERIFY(sinistra > 0 && destra > 0);
        QVERIFY2(piuScuro > 200, qPrintable(QString::number(piuScuro)));
        // The three channel differences are added up: (22, 28, 122) against (20, 30, 120) gives 2
        // + 2 + 2 = 6 and still passes. The slack leaves room for rounding where a colour is
        // stored multiplied by its alpha.
        QVERIFY(std::abs(pieno.red() - colore.red()) + std::abs(pieno.green() - colore.green()) +
                    std::abs(pieno.blue() - colore.blue()) <=
                6);
        for (const QPoint angolo :
             {QPoint(0, 0), QPoint(lato - 1, 0), QPoint(0, lato - 1), QPoint(lato - 1, lato - 1)}) {
            QCOMPARE(img.pixelColor(angolo).alpha(), 0);
        }
        QVERIFY(icona.pixmap(QSize(lato, lato), 1.0, QIcon::Disabled).toImage() != img);
        QVERIFY(icona.pixmap(QSize(0, 0)).isNull());
    }

    // At any size and in any mode, the arrow is what Qt shows of an icon made
    // of its 16 and 32 pixel pictures.
    void overflowArrowAsAnIconOfTwoPictures() {
        // The reference icon is filled with the arrow's own pictures at 16 and 32, so the
        // comparison is about how a size is chosen and scaled, not about how the arrow is drawn.
        // Qt shrinks a pixmap to fit the box but does not enlarge it: 20x10 is answered with
        // 10x10, and 40x40 with 32x32.
        const QIcon icona = IconaEspansione(QColor(0, 0, 0));
        QIcon dueQuadri;
        for (const int lato : {16, 32}) dueQuadri.addPixmap(icona.pixmap(QSize(lato, lato), 1.0));
        for (const QSize dimensione : {QSize(12, 12), QSize(12, 16), QSize(16, 16), QSize(20, 10), QSize(24, 24),
                                       QSize(32, 32), QSize(40, 40)}) {
            for (const QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled}) {
                // Many cases share one test function, so each check carries its own label: "12x16,
                // mode 1" is the disabled arrow in a 12x16 box.
                const QString caso =
                    QStringLiteral("%1x%2, mode %3").arg(dimensione.width()).arg(dimensione.height()).arg(int(modo));
                QVERIFY2(icona.actualSize(dimensione, modo) == dueQuadri.actualSize(dimensione, modo),
                         qPrintable(caso));
                QVERIFY2(
                    icona.pixmap(dimensione, 1.0, modo).toImage() == dueQuadri.pixmap(dimensione, 1.0, modo).toImage(),
                    qPrintable(caso));
            }
        }
    }

    // Too narrow for its menus, the menu bar shows its overflow button, with the arrow.
    void narrowMenuBarShowsTheArrow() {
        f->resize(60, f->height());
        // The menu bar may get its new width only when the layout handles the resize, so the check
        // is retried while events run.
        QTRY_VERIFY(f->menuBar()->width() <= 60);
        QToolButton* oltre = nullptr;
        // The menu bar's tool button may exist while hidden, so finding one is not enough: it has
        // to be visible.
        for (QToolButton* b : f->menuBar()->findChildren<QToolButton*>()) {
            if (b->isVisible()) oltre = b;
        }
        QVERIFY2(oltre, "no overflow button shown");
        const QImage img = oltre->grab().toImage();
        // Pixels at least halfway from the button's face to the text colour.
        const QColor testo = f->menuBar()->palette().color(QPalette::ButtonText);
        // The left edge at mid-height is taken as the bare face of the button, the colour that ink
        // is measured from.
        const QColor fondo = img.pixelColor(0, img.height() / 2);
        const int dr = testo.red() - fondo.red();
        const int dg = testo.green() - fondo.green();
        const int db = testo.blue() - fondo.blue();
        int inchiostro = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                // This projects the pixel's distance from the face onto the line from face to
                // text; twice that above the squared length means past halfway, with no division.
                // For a face of 240 and black text the squared length is 3 * 240 * 240 = 172800:
                // grey 100 gives 2 * 100800 = 201600 and counts, grey 130 gives 158400 and does
                // not. If text and face had the same colour, both sides would be 0 and no pixel
                // would count.
                const int verso =
                    (c.red() - fondo.red()) * dr + (c.green() - fondo.green()) * dg + (c.blue() - fondo.blue()) * db;
                if (2 * verso > dr * dr + dg * dg + db * db) ++inchiostro;
            }
        }
        QVERIFY2(inchiostro >= 6, qPrintable(QStringLiteral("%1 pixels of the arrow").arg(inchiostro)));
    }

    void optionsFlipTheirChecks() {
        Azione(nomi::AutRic)->trigger();
        QVERIFY(Azione(nomi::AutRic)->isChecked());
        QVERIFY(f->Stato().RicalcoloAuto);
        QCOMPARE(Bande(), QStringLiteral("scuro nero oro - - -"));  // nothing recomputed
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));
        // Put back off, so that what follows is the doing of SoloStd alone.
        Azione(nomi::AutRic)->trigger();
        QVERIFY(!Azione(nomi::AutRic)->isChecked());

        // An unreadable text makes the conversion visible: the message proves that trigger()
        // converted and did not just flip the check. The option stays flipped although the
        // conversion fails.
        Value()->setText(QStringLiteral("abc"));
        Azione(nomi::SoloStd)->trigger();  // flips, then converts
        QVERIFY(!Azione(nomi::SoloStd)->isChecked());
        QVERIFY(!f->Stato().SoloStandard);
        QCOMPARE(messaggi->Testi(), QStringList{"Valore non valido!"});
        Azione(nomi::SoloStd)->trigger();
        QVERIFY(Azione(nomi::SoloStd)->isChecked());
        QCOMPARE(messaggi->Testi(), QStringList{"Valore non valido!"});  // the emptied text is unreadable too
    }

    void buttonsRunTheirConversions() {
        // A tolerance of 1 selects the E96 series, where 4800 lies between 4750 and 4870. It is 50
        // from the first and 70 from the second, so 4.75 KΩ is written back into the edit.
        test::Digita(Value(), QStringLiteral("4800"));
        test::Digita(Toll(), QStringLiteral("1"));
        QTest::mouseClick(Bottone(Pulsante::BVal2Col), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.75 KΩ"));
        QTest::mouseClick(Bottone(Pulsante::BNextVal), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.87 KΩ"));
        QTest::mouseClick(Bottone(Pulsante::BPrevVal), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.75 KΩ"));
        // The click turns the second digit from 7 to 8, so the bands read 4, 8, 5. The edit keeps
        // its text while automatic recalculation is off, until BCol2Val reads the bands: 4.85 is
        // 0.10 from 4.75 but only 0.02 from 4.87.
        QTest::mouseClick(test::Banda(*f, Band::Banda2), Qt::LeftButton);  // 4.85 kilohm
        QTest::mouseClick(Bottone(Pulsante::BCol2Val), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.87 KΩ"));  // snapped to E96
    }

    // The steps follow E6: 1.0, 1.5, 2.2, 3.3, 4.7, 6.8. Below 1.0 the step enters the decade
    // underneath at its top value, hence 0.68.
    void valueArrowsStepLikeTheButtons() {
        QTest::mouseClick(Freccia(Spin::Value, true), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("1.5 Ω"));
        QTest::mouseClick(Freccia(Spin::Value, false), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));
        QTest::mouseClick(Freccia(Spin::Value, false), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("0.68 Ω"));
    }

    void toleranceAndCoefficientArrows() {
        QTest::mouseClick(Freccia(Spin::Toll, false), Qt::LeftButton);
        QCOMPARE(Toll()->text(), QStringLiteral("10%"));
        // The first click up undoes the step down, the second arrives at 50%.
        QTest::mouseClick(Freccia(Spin::Toll, true), Qt::LeftButton);
        QTest::mouseClick(Freccia(Spin::Toll, true), Qt::LeftButton);
        QCOMPARE(Toll()->text(), QStringLiteral("50%"));
        // Asking for a coefficient brings in the sixth band, and the tolerance moves from 50% to
        // 2% with it. The bands still spell 1 ohm: digits 1, 0, 0 times 0.01 for silver make 1.00,
        // then red is 2% and black is 200 ppm.
        QTest::mouseClick(Freccia(Spin::CoeffT, false), Qt::LeftButton);
        QCOMPARE(CoeffT()->text(), QStringLiteral("200ppm"));
        QCOMPARE(Toll()->text(), QStringLiteral("2%"));
        QCOMPARE(Bande(), QStringLiteral("marrone nero nero argento rosso nero"));
        // 200 ppm is the largest coefficient of the colour code, so one step further up means no
        // coefficient and an empty text.
        QTest::mouseClick(Freccia(Spin::CoeffT, true), Qt::LeftButton);
        QCOMPARE(CoeffT()->text(), QString());
    }

    void heldArrowRepeats() {
        QToolButton* giu = Freccia(Spin::Toll, false);
        // The timing is checked on the button itself, since the number of steps made during a wait
        // depends on how busy the machine is.
        QCOMPARE(giu->autoRepeatDelay(), 400);
        QCOMPARE(giu->autoRepeatInterval(), 100);
        QTest::mousePress(giu, Qt::LeftButton);
        // qWait() keeps the event loop running, without which the repeat timer would not fire. 700
        // ms also takes in the repetitions due at 500 and 600 ms.
        QTest::qWait(700);  // the first repetition comes after 400 ms
        QTest::mouseRelease(giu, Qt::LeftButton);
        QVERIFY2(f->Stato().IdxToll >= 1, "a held arrow steps more than once");
    }
};

// The Q_OBJECT class is declared in a .cpp file, so moc's output for it has to be included after
// it, as below; without that the class has no meta-object and does not link.
TARVELO_GUI_TEST_MAIN(MenusOptionsTest)
#include "menus_options_test.moc"
