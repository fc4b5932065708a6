// SPDX-License-Identifier: GPL-2.0-or-later
// The main window at a device pixel ratio of 2: its bands and text are drawn
// at the screen's resolution, and its scaling still follows its size.
#include <QTest>

#include <set>

#include "application.h"
#include "gui_support.h"
#include "shape.h"

using namespace tarvelo;

class HighDpiTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsAtTwiceTheResolution() {
        Applicazione app;
        app.MainForm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app.MainForm));
        QCOMPARE(app.MainForm.devicePixelRatio(), 2.0);

        app.MainForm.Client()->resize(800, 600);
        TShape* banda = test::Banda(app.MainForm, Band::Banda2);
        QCOMPARE(banda->geometry(), QRect(291, 18, 39, 223));  // logical pixels, as at a ratio of 1

        const QImage img = app.MainForm.Client()->grab().toImage();
        QCOMPARE(img.size(), QSize(1600, 1200));
        // Across the edges of a band every pixel is either the band or the
        // body: no blurred column from drawing at half the resolution.
        const int y = 2 * banda->geometry().center().y();
        std::set<QRgb> colori;
        for (int x = 2 * banda->x() - 6; x < 2 * (banda->x() + banda->width()) + 6; ++x) colori.insert(img.pixel(x, y));
        QCOMPARE(colori, (std::set<QRgb>{QColor(0, 0, 0).rgb(), QColor(0xDF, 0xE4, 0xC7).rgb()}));
        QCOMPARE(img.pixelColor(2 * banda->x(), y), QColor(0, 0, 0));
        QCOMPARE(img.pixelColor(2 * banda->x() - 1, y), QColor(0xDF, 0xE4, 0xC7));

        // The value's text is drawn with the full height of device pixels.
        QWidget* value = app.MainForm.findChild<QWidget*>("Value");
        const QImage testo = value->grab().toImage();
        int righeScure = 0;
        for (int r = 0; r < testo.height(); ++r) {
            for (int c = 0; c < testo.width() / 3; ++c) {
                if (qGray(testo.pixel(c, r)) < 100) {
                    ++righeScure;
                    break;
                }
            }
        }
        QVERIFY2(righeScure > value->height(), "the digits are taller than the edit's logical height in device pixels");
    }

    // A visible focus ring on the buttons and the bands at this scale too.
    void focusRings() {
        Applicazione app;
        app.MainForm.show();
        app.MainForm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.MainForm));
        QWidget* client = app.MainForm.Client();
        const auto immagine = [client](QWidget* w) { return client->grab(w->geometry()).toImage(); };
        for (const char* nome : {"BCol2Val", "BVal2Col", "BPrevVal", "BNextVal", "Banda1", "Banda2", "Banda4"}) {
            QWidget* w = app.MainForm.findChild<QWidget*>(QString::fromLatin1(nome));
            app.MainForm.findChild<QWidget*>("Value")->setFocus(Qt::TabFocusReason);
            const QImage senza = immagine(w);
            // Reached with Tab, as the style shows focus only to the keyboard.
            for (int i = 0; i < 14 && QApplication::focusWidget() != w; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), w);
            const QImage con = immagine(w);
            QCOMPARE(con.size(), 2 * w->size());
            // Enough of it changes to be seen: at least a line around half the control.
            int cambiati = 0;
            for (int y = 0; y < con.height(); ++y) {
                for (int x = 0; x < con.width(); ++x) cambiati += con.pixel(x, y) != senza.pixel(x, y);
            }
            QVERIFY2(cambiati > con.width() + con.height(), nome);
        }
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    tarvelo::test::PiattaformaPredefinita();
    QApplication app(argc, argv);
    HighDpiTest prova;
    return QTest::qExec(&prova, argc, argv);
}
#include "high_dpi_test.moc"
