// SPDX-License-Identifier: GPL-2.0-or-later
// The program's six windows, fresh for every test function, with every
// message box read and closed.
#pragma once

#include <QAction>
#include <QApplication>
#include <QTest>

#include <memory>

#include "application.h"
#include "gui_support.h"

namespace tarvelo::test {

// Gives each test function its own application and message reader. init builds the reader first,
// then the application, and returns once the main window is active; cleanup destroys the
// application and then requires that no unread message is left. In between, a test works the
// program through actions looked up by object name and observes it through the visible top-level
// widgets.
class FinestreDiProva : public QObject {
    Q_OBJECT

protected:
    // Declared before app, so it is also destroyed after it when the fixture itself goes.
    std::unique_ptr<LettoreMessaggi> messaggi;
    std::unique_ptr<Applicazione> app;

    // Chooses a menu item by its name.
    void Scegli(const QString& voce) {
        QAction* a = app->MainForm.findChild<QAction*>(voce);
        // Leaves Scegli before a null action could be triggered.
        QVERIFY2(a, qPrintable(voce));
        a->trigger();
    }
    static int Visibili(const QString& nome) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == nome && w->isVisible()) ++n;
        }
        return n;
    }
    static QStringList Righe(const QString& testo) {
        // Empty lines at the end are dropped and those in the middle stay: "a\n\nb\n" gives "a",
        // "", "b".
        QStringList r = testo.split(QLatin1Char('\n'));
        while (!r.isEmpty() && r.back().isEmpty()) r.removeLast();
        return r;
    }

private Q_SLOTS:
    void init() {
        messaggi = std::make_unique<LettoreMessaggi>();
        app = std::make_unique<Applicazione>();
        app->MainForm.show();
        app->MainForm.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app->MainForm));
    }

    void cleanup() {
        // The application goes first while the reader still lives, so a message shown during
        // destruction is also counted below.
        app.reset();
        QVERIFY2(messaggi->Prendi().isEmpty(), "a message box was shown that the test did not expect");
    }
};

}  // namespace tarvelo::test
