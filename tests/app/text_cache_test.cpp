// SPDX-License-Identifier: GPL-2.0-or-later
// Large captions drawn from their kept pictures give the same pixels as drawn
// afresh, and follow every change of what they show.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>

#include "main_form_fixture.h"
#include "style.h"

using namespace tarvelo;
using namespace tarvelo::test;

class TextCacheTest : public FinestraDiProva {
    Q_OBJECT

    TStile* stile_ = nullptr;

    QImage Dipingi(QSize client) {
        f->Client()->resize(client);
        QImage immagine(client, QImage::Format_ARGB32_Premultiplied);
        immagine.fill(Qt::transparent);
        f->Client()->render(&immagine);
        return immagine;
    }
    // Drawn without the cache, then three times with it: first afresh, then
    // keeping the pictures, then from them.
    void ConfrontaConCache(QSize client) {
        stile_->ImpostaCacheTesti(false);
        const QImage atteso = Dipingi(client);
        stile_->ImpostaCacheTesti(true);
        for (int volta = 1; volta <= 3; ++volta) {
            QVERIFY2(Dipingi(client) == atteso, qPrintable(QStringLiteral("drawing %1").arg(volta)));
        }
    }

    // The first paint after a change may differ from the next ones, cache or
    // not (the style's own pictures): compare from the second on.
    void ConfrontaDopoCambio(QSize client) {
        stile_->ImpostaCacheTesti(false);
        Dipingi(client);
        ConfrontaConCache(client);
    }

private Q_SLOTS:
    void initTestCase() {
        stile_ = new TStile;
        QApplication::setStyle(stile_);  // the program's own, which keeps the pictures
    }

    void samePixelsFromThePictures_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("tenuti");  // captions past the glyph cache's size
        // At 1280 x 720 the "ff" of "Coeff. Temp." overlap, laid twice.
        QTest::newRow("the opening window on 1024 x 768: nothing kept") << QSize(819, 455) << 0;
        QTest::newRow("1280 x 720: the captions") << QSize(1280, 720) << 3;
        QTest::newRow("1920 x 1080: the captions") << QSize(1920, 1080) << 3;
        QTest::newRow("3840 x 2160: the captions") << QSize(3840, 2160) << 3;
    }
    void samePixelsFromThePictures() {
        QFETCH(QSize, client);
        QFETCH(int, tenuti);
        stile_->Testi().Svuota();
        ConfrontaConCache(client);
        QCOMPARE(stile_->Testi().Voci(), tenuti);
    }

    void smallTextIsNotKept() {
        stile_->Testi().Svuota();
        stile_->ImpostaCacheTesti(true);
        for (int volta = 0; volta < 3; ++volta) Dipingi({632, 325});
        QCOMPARE(stile_->Testi().Voci(), 0);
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
