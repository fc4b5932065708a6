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
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    tarvelo::test::PiattaformaPredefinita();
    QApplication app(argc, argv);
    HighDpiTest prova;
    return QTest::qExec(&prova, argc, argv);
}
#include "high_dpi_test.moc"
