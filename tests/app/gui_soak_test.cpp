// SPDX-License-Identifier: GPL-2.0-or-later
// Tens of thousands of random actions on the real window: it never breaks, and
// afterwards it still answers, its texts and bands agreeing with the engine.
#include <QTest>

#include <cstdlib>
#include <memory>

#include "application.h"
#include "edit.h"
#include "fake_window.h"
#include "gui_events.h"
#include "gui_support.h"
#include "invariants.h"
#include "shape.h"

using namespace tarvelo;

class GuiSoakTest : public QObject {
    Q_OBJECT

    static int NumeroEventi() {
        const char* n = std::getenv("TARVELO_EVENTI_GUI");
        return n ? std::atoi(n) : 20'000;
    }

private Q_SLOTS:
    void randomUseNeverBreaksTheWindow() {
        test::LettoreMessaggi messaggi;
        Applicazione app;
        app.MainForm.show();
        app.MainForm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.MainForm));
        test::SoakGui soak(app, 1223);
        const int eventi = NumeroEventi();
        for (int i = 0; i < eventi; ++i) {
            soak.Evento();
            const std::string fuori = test::VerificaIntervalli(app.MainForm.Stato());
            QVERIFY2(fuori.empty(), qPrintable(QStringLiteral("event %1: %2").arg(i).arg(QString::fromStdString(fuori))));
            if (i % 500 == 0) messaggi.Prendi();
        }
        messaggi.Prendi();

        // It still answers, and what it shows is what the engine holds.
        app.MainForm.Client()->resize(632, 325);
        app.MainForm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.MainForm));
        test::Digita(test::Campo(app.MainForm, Edit::Toll), QStringLiteral("1%"));
        test::Digita(test::Campo(app.MainForm, Edit::CoeffT), QStringLiteral("50"));
        test::Digita(test::Campo(app.MainForm, Edit::Value), QStringLiteral("4700"));
        QTest::keyClick(test::Campo(app.MainForm, Edit::Value), Qt::Key_Return);
        messaggi.Prendi();
        QCOMPARE(test::Campo(app.MainForm, Edit::Value)->text(), QStringLiteral("4.75 KΩ"));
        QCOMPARE(test::Campo(app.MainForm, Edit::Toll)->text(), QStringLiteral("1%"));
        QCOMPARE(test::Campo(app.MainForm, Edit::CoeffT)->text(), QStringLiteral("50ppm"));
        QCOMPARE(QString::fromStdString(test::Descrivi(test::Aspetti(app.MainForm))),
                 QStringLiteral("giallo viola verde marrone marrone rosso"));
        const BandState& s = app.MainForm.Stato();
        QCOMPARE((std::array<int, 6>{s.IdxBanda1, s.IdxBanda2, s.IdxBanda3, s.IdxBanda4, s.IdxBanda5, s.IdxBanda6}),
                 (std::array<int, 6>{4, 7, 5, 1, 3, 2}));
        QTest::mouseClick(test::Banda(app.MainForm, Band::Banda2), Qt::LeftButton);
        QCOMPARE(s.IdxBanda2, 8);
    }
};

TARVELO_GUI_TEST_MAIN(GuiSoakTest)
#include "gui_soak_test.moc"
