// SPDX-License-Identifier: GPL-2.0-or-later
// Large captions, and buttons and edits with large text, drawn from their kept
// pictures give the same pixels as drawn afresh, and follow every change of
// what they show.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include <array>

#include "colour_tables.h"
#include "glyph_outlines.h"
#include "main_form_fixture.h"
#include "shape.h"
#include "style.h"
#include "text_cache.h"

using namespace tarvelo;
using namespace tarvelo::test;

class TextCacheTest : public FinestraDiProva {
    Q_OBJECT

    TStile* stile_ = nullptr;

    QImage Dipingi(QSize client) { return DipingiClient(*f, client); }
    void ImpostaCache(bool attiva) {
        stile_->ImpostaCacheTesti(attiva);
        stile_->Quadri().Attiva(attiva);
    }
    void Svuota() {
        stile_->Testi().Svuota();
        stile_->Quadri().Svuota();
    }
    // Drawn without the caches, then three times with them: first afresh,
    // then keeping the pictures, then from them.
    void ConfrontaConCache(QSize client) {
        ImpostaCache(false);
        const QImage atteso = Dipingi(client);
        ImpostaCache(true);
        for (int volta = 1; volta <= 3; ++volta) {
            QVERIFY2(Dipingi(client) == atteso, qPrintable(QStringLiteral("drawing %1").arg(volta)));
        }
    }

    // The first paint after a change may differ from the next ones, cache or
    // not (the style's own pictures): compare from the second on.
    void ConfrontaDopoCambio(QSize client) {
        ImpostaCache(false);
        Dipingi(client);
        ConfrontaConCache(client);
    }

private Q_SLOTS:
    void initTestCase() {
        stile_ = new TStile;
        QApplication::setStyle(stile_);  // the program's own, which keeps the pictures
    }

    // The hash that keys a picture to the pixels under it: the same pixels,
    // wherever they lie, hash alike; any other pixels, however like the
    // plain rows around them, do not.
    void backgroundsHashApart_data() {
        QTest::addColumn<QRect>("zona");
        QTest::addColumn<QRect>("altraZona");
        QTest::addColumn<QRect>("banda");  // painted red on the other image
        QTest::addColumn<bool>("uguali");
        const QRect zona(4, 3, 30, 20);
        QTest::newRow("the same plain pixels") << zona << zona << QRect() << true;
        QTest::newRow("the same pixels elsewhere") << zona << zona.translated(5, 7) << QRect() << true;
        QTest::newRow("one pixel in a plain row") << zona << zona << QRect(20, 12, 1, 1) << false;
        QTest::newRow("one pixel in the first row") << zona << zona << QRect(4, 3, 1, 1) << false;
        QTest::newRow("one pixel in the last row") << zona << zona << QRect(33, 22, 1, 1) << false;
        QTest::newRow("one row more") << zona << zona.adjusted(0, 0, 0, 1) << QRect() << false;
        QTest::newRow("a band outside the zone") << zona << zona << QRect(0, 0, 50, 2) << true;
    }
    void backgroundsHashApart() {
        QFETCH(QRect, zona);
        QFETCH(QRect, altraZona);
        QFETCH(QRect, banda);
        QFETCH(bool, uguali);
        QImage una(50, 40, QImage::Format_ARGB32_Premultiplied);
        una.fill(QColor(240, 240, 240));
        QImage altra = una.copy();
        if (!banda.isNull()) QPainter(&altra).fillRect(banda, Qt::red);
        QCOMPARE(ImprontaPixel(una, zona) == ImprontaPixel(altra, altraZona), uguali);
    }
    // A band at one height or at the next, in rows alike above and below.
    void aBandOneRowLowerHashesApart() {
        QImage alta(50, 40, QImage::Format_ARGB32_Premultiplied);
        alta.fill(QColor(240, 240, 240));
        QImage bassa = alta.copy();
        QPainter(&alta).fillRect(QRect(0, 8, 50, 4), Qt::red);
        QPainter(&bassa).fillRect(QRect(0, 9, 50, 4), Qt::red);
        QVERIFY(ImprontaPixel(alta, QRect(4, 3, 30, 20)) != ImprontaPixel(bassa, QRect(4, 3, 30, 20)));
    }

    void samePixelsFromThePictures_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("tenuti");  // captions past the glyph cache's size
        QTest::addColumn<int>("quadri");  // buttons and edits with such text, large arrows and body ends
        // At 1280 x 720 the "ff" of "Coeff. Temp." overlap, laid twice.
        QTest::newRow("the opening window on 1024 x 768: the edits") << QSize(819, 455) << 0 << 3;
        QTest::newRow("1280 x 720: captions, edits and the body's ends") << QSize(1280, 720) << 3 << 5;
        QTest::newRow("1920 x 1080: captions, edits and the body's ends") << QSize(1920, 1080) << 3 << 5;
        QTest::newRow("3840 x 2160: captions, edits, buttons, arrows and ends") << QSize(3840, 2160) << 3 << 15;
    }
    void samePixelsFromThePictures() {
        QFETCH(QSize, client);
        QFETCH(int, tenuti);
        QFETCH(int, quadri);
        Svuota();
        ConfrontaConCache(client);
        QCOMPARE(stile_->Testi().Voci(), tenuti);
        QCOMPARE(stile_->Quadri().Voci(), quadri);
    }

    // The edits paint their large text themselves when it fits unfocused:
    // frame, place and glyphs as QLineEdit's own paint, for every kind of
    // text they may show, at sizes where the fonts round differently.
    void editsPaintTheirTextAsQtDoes_data() {
        QTest::addColumn<QStringList>("testi");  // Value, Toll, CoeffT
        QTest::newRow("values with the ohm sign") << QStringList{"4.7 K", "5%", "100 ppm"};
        QTest::newRow("ohms alone") << QStringList{"1.0 W", "0.05%", "15 ppm"};
        QTest::newRow("typed, with spaces") << QStringList{" 47 ", "10 %", "  "};
        QTest::newRow("wide letters and accents") << QStringList{"WWWM", "ÀÈ", "ÖŸ"};
        QTest::newRow("a tab") << QStringList{"4\t7", "2%", ""};
        QTest::newRow("right-to-left letters") << QStringList{"\u05e9\u05dc", "1%", "5 ppm"};
    }
    void editsPaintTheirTextAsQtDoes() {
        QFETCH(QStringList, testi);
        Value()->ImpostaTestoMotore(testi[0].toStdString());
        Toll()->ImpostaTestoMotore(testi[1].toStdString());
        CoeffT()->ImpostaTestoMotore(testi[2].toStdString());
        for (const QSize client :
             {QSize(819, 455), QSize(1001, 503), QSize(1517, 777), QSize(2222, 1234), QSize(3840, 2160)}) {
            Svuota();
            ConfrontaConCache(client);
        }
    }

    void smallTextIsNotKept() {
        Svuota();
        ImpostaCache(true);
        for (int volta = 0; volta < 3; ++volta) Dipingi({632, 325});
        QCOMPARE(stile_->Testi().Voci(), 0);
        stile_->Quadri().Svuota();  // at 632 x 325 the edits' text is still large
        for (int volta = 0; volta < 3; ++volta) Dipingi({400, 200});
        QCOMPARE(stile_->Quadri().Voci(), 0);
    }

    // A drag paints every size once: nothing is kept, nothing is hashed.
    void aSizePaintedOnceKeepsNothing() {
        Svuota();
        ImpostaCache(true);
        for (int passo = 0; passo < 5; ++passo) Dipingi({2000 + 37 * passo, 1100 + 21 * passo});
        QCOMPARE(stile_->Quadri().Voci(), 0);
        QCOMPARE(stile_->Testi().Voci(), 0);
        QCOMPARE(stile_->Quadri().Impronte(), 0);
        QCOMPARE(stile_->Testi().Impronte(), 0);
    }

    // Back to a large size after a smaller one, the window is the very
    // pixels it was. Qt's own outlined text need not be: what a face drew in
    // between may change its next outlines by an edge pixel.
    void aLargeSizeAgainPaintsAlike() {
        Svuota();
        SvuotaContorni();
        ImpostaCache(true);
        const QSize grande(3600, 1900);
        const QImage prima = Dipingi(grande);
        for (int volta = 1; volta <= 3; ++volta) {
            Dipingi({900, 500});
            QVERIFY2(Dipingi(grande) == prima, qPrintable(QStringLiteral("back for the %1 time").arg(volta)));
        }
        Svuota();
    }

    // Once the events between two paints have run, as they do in the window,
    // a widget's picture is keyed to the pixels it lets show through alone:
    // something under an edit's opaque inside leaves its picture good, under
    // its frame it does not; every paint is as without the pictures.
    void onlyWhatShowsThroughIsHashed_data() {
        QTest::addColumn<QRect>("sotto");  // in the edit, a red patch under it
        QTest::addColumn<bool>("ridipinto");
        QTest::newRow("under the inside") << QRect(40, 30, 50, 40) << false;
        QTest::newRow("under the frame's corner") << QRect(0, 0, 6, 6) << true;
    }
    void onlyWhatShowsThroughIsHashed() {
        QFETCH(QRect, sotto);
        QFETCH(bool, ridipinto);
        // The window's own client that size, so that its own paints, when the
        // events run, show the same looks as the paints below.
        const QSize grande(3840, 2160);
        f->resize(grande + f->size() - f->Client()->size());
        QCoreApplication::processEvents();
        QCOMPARE(f->Client()->size(), grande);
        Svuota();
        ConfrontaDopoCambio(grande);
        QCoreApplication::processEvents();  // the see-through pixels are found
        QVERIFY(stile_->Quadri().Trasparenze() > 0);
        ConfrontaConCache(grande);
        const qsizetype prima = stile_->Quadri().Voci();

        auto* macchia = new QWidget(f->Client());
        macchia->setAutoFillBackground(true);
        QPalette rossa = macchia->palette();
        rossa.setColor(QPalette::Window, Qt::red);
        macchia->setPalette(rossa);
        macchia->setGeometry(sotto.translated(Value()->geometry().topLeft()));
        macchia->lower();  // under every control
        macchia->show();
        ImpostaCache(false);
        const QImage atteso = Dipingi(grande);
        ImpostaCache(true);
        QVERIFY(Dipingi(grande) == atteso);
        QCOMPARE(stile_->Quadri().Voci() > prima, ridipinto);
        QVERIFY(Dipingi(grande) == atteso);
        Svuota();  // no picture over the patch for the tests after
    }

    // The edits, buttons, arrows and the body's ends as they change: new
    // texts, the focus coming and going, a button held down, disabled, or
    // made the default, an arrow held and let go, another text colour, an end
    // in another colour or clear. After each, every one is drawn as it now is.
    void widgetsFollowWhatIsShown() {
        const QSize grande(3840, 2160);
        ConfrontaConCache(grande);
        QCOMPARE(stile_->Quadri().Voci(), 15);

        auto* estremo = f->findChild<TShape*>(QStringLiteral("Shape4"));
        QVERIFY(estremo);
        // Each look differs from the one before in one thing alone.
        const auto cambi = std::to_array<void (*)(BandLook&)>({
            [](BandLook& l) { l.SetColour(0x000000FF); },
            [](BandLook& l) { l.SetOutline(true); },
            [](BandLook& l) { l.SetColour(Bianco); },
            [](BandLook& l) { l.solid = false; },
            [](BandLook& l) { l = BandLook::Present(ColoreCorpo); },
        });
        for (const auto cambia : cambi) {
            estremo->Cambia(cambia);
            ConfrontaDopoCambio(grande);
        }

        Freccia(Spin::Value, true)->setDown(true);  // an arrow held
        Freccia(Spin::Toll, false)->setEnabled(false);
        ConfrontaDopoCambio(grande);
        Freccia(Spin::Value, true)->setDown(false);
        ConfrontaDopoCambio(grande);

        Value()->ImpostaTestoMotore("4.7 K");
        Toll()->ImpostaTestoMotore("5%");
        ConfrontaDopoCambio(grande);
        Value()->ImpostaTestoMotore("1.0 W");  // back to a look kept before
        ConfrontaDopoCambio(grande);

        // Focused, it blinks its cursor: not kept.
        Value()->setFocus(Qt::TabFocusReason);
        ConfrontaDopoCambio(grande);
        Svuota();
        ConfrontaConCache(grande);
        QCOMPARE(stile_->Quadri().Voci(), 14);
        Value()->selectAll();
        ConfrontaDopoCambio(grande);
        Bottone(Pulsante::BNextVal)->setFocus(Qt::TabFocusReason);
        ConfrontaDopoCambio(grande);

        Bottone(Pulsante::BPrevVal)->setDown(true);
        ConfrontaDopoCambio(grande);
        Bottone(Pulsante::BPrevVal)->setDown(false);
        Bottone(Pulsante::BVal2Col)->setEnabled(false);
        Bottone(Pulsante::BCol2Val)->setDefault(true);
        ConfrontaDopoCambio(grande);

        QPalette rossa = CoeffT()->palette();
        rossa.setColor(QPalette::Text, Qt::red);
        CoeffT()->ImpostaTestoMotore("100 ppm");
        ConfrontaDopoCambio(grande);
        CoeffT()->setPalette(rossa);
        ConfrontaDopoCambio(grande);
    }

    // A caption in another colour, the captions on another background, a
    // pressed button and another text: after each change every caption is
    // drawn as it now is, not as it was kept before.
    void followsWhatIsShown() {
        const QSize grande(3840, 2160);
        ConfrontaConCache(grande);
        QCOMPARE(stile_->Testi().Voci(), 3);

        auto* etichetta = f->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(etichetta);
        QPalette rossa = etichetta->palette();
        rossa.setColor(QPalette::WindowText, Qt::red);
        etichetta->setPalette(rossa);
        ConfrontaDopoCambio(grande);

        QPalette gialla = f->Client()->palette();
        gialla.setColor(QPalette::Window, Qt::yellow);
        f->Client()->setPalette(gialla);
        ConfrontaDopoCambio(grande);

        Bottone(Pulsante::BCol2Val)->setDown(true);
        Bottone(Pulsante::BNextVal)->setText(QStringLiteral("Avanti"));
        ConfrontaDopoCambio(grande);
    }
};

TARVELO_GUI_TEST_MAIN(TextCacheTest)
#include "text_cache_test.moc"
