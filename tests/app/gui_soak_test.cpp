// SPDX-License-Identifier: GPL-2.0-or-later
// Tens of thousands of random actions on the real window: it never breaks, and
// afterwards it still answers, its texts and bands agreeing with the engine.
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "application.h"
#include "edit.h"
#include "fake_window.h"
#include "gui_checks.h"
#include "gui_events.h"
#include "gui_support.h"
#include "invariants.h"
#include "numeric_checks.h"
#include "shape.h"

using namespace tarvelo;

class GuiSoakTest : public QObject {
    Q_OBJECT

public:
    static int NumeroEventi() {
        const char* n = std::getenv("TARVELO_EVENTI_GUI");
        return n ? std::atoi(n) : 20'000;
    }

    // From TARVELO_SEED, or a fresh one, printed so that a failure can be replayed.
    static std::uint32_t Seme() {
        if (const char* s = std::getenv("TARVELO_SEED"))
            return static_cast<std::uint32_t>(std::strtoul(s, nullptr, 10));
        const std::uint32_t seme = std::random_device{}();
        std::printf("TARVELO_SEED=%u\n", seme);
        return seme;
    }

private Q_SLOTS:
    void randomUseNeverBreaksTheWindow() {
        test::LettoreMessaggi messaggi;
        Applicazione app;
        app.MainForm.show();
        app.MainForm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app.MainForm));
        const std::uint32_t seme = Seme();
        test::SoakGui soak(app, seme);
        const int eventi = NumeroEventi();
        test::ControlliNumerici numeri;
        test::ControlliFinestra finestra;
        const auto vista = [&] {
            const auto testo = [&](Edit e) { return test::Campo(app.MainForm, e)->TestoMotore(); };
            return test::ControlliNumerici::Vista{
                app.MainForm.Stato(), testo(Edit::Value), testo(Edit::Toll), testo(Edit::CoeffT), {}};
        };
        messaggi.Prendi();
        for (int i = 0; i < eventi; ++i) {
            const auto prima = vista();
            finestra.Prima(app.MainForm);
            numeri.Prima(prima, soak.Evento());
            auto dopo = vista();
            for (const auto& m : messaggi.Prendi())
                dopo.messaggi.emplace_back(m.testo.toStdString(), m.dettaglio.toStdString());
            std::string errore = test::VerificaIntervalli(app.MainForm.Stato());
            if (errore.empty()) errore = numeri.Dopo(dopo);
            if (errore.empty()) errore = finestra.Dopo(app.MainForm, dopo.messaggi, numeri.Ridisegnato());
            QVERIFY2(errore.empty(),
                     qPrintable(
                         QStringLiteral("seed %1, event %2: %3").arg(seme).arg(i).arg(QString::fromStdString(errore))));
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

int main(int argc, char** argv) {
    // Qt Test's watchdog, five minutes by default, grows with the events asked
    // for (about a millisecond each, ten times over under the sanitizers).
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT")) {
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(std::max(300'000LL, 20LL * GuiSoakTest::NumeroEventi())));
    }
    tarvelo::test::PiattaformaPredefinita();
    QApplication app(argc, argv);
    GuiSoakTest prova;
    // Every warning, however many: Qt Test keeps only the first 2000 otherwise.
    QStringList argomenti = QCoreApplication::arguments();
    argomenti << QStringLiteral("-maxwarnings") << QStringLiteral("0");
    return QTest::qExec(&prova, argomenti);
}
#include "gui_soak_test.moc"
