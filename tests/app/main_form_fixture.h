// SPDX-License-Identifier: GPL-2.0-or-later
// A fresh main window for every test function, with every message box read and closed.
#pragma once

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "control_names.h"
#include "edit.h"
#include "fake_window.h"
#include "gui_support.h"
#include "resval.h"
#include "shape.h"
#include "spin_button.h"

Q_DECLARE_METATYPE(tarvelo::Band)
Q_DECLARE_METATYPE(tarvelo::MouseButton)

namespace tarvelo::test {

// The base of each main-window test class: init() and cleanup() run around
// every test function of the class that derives from it.
class FinestraDiProva : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TMainForm> f;
    std::unique_ptr<LettoreMessaggi> messaggi;

    [[nodiscard]] TEdit* Value() const { return Campo(*f, Edit::Value); }
    [[nodiscard]] TEdit* Toll() const { return Campo(*f, Edit::Toll); }
    [[nodiscard]] TEdit* CoeffT() const { return Campo(*f, Edit::CoeffT); }
    [[nodiscard]] QString Bande() const { return QString::fromStdString(Descrivi(Aspetti(*f))); }
    [[nodiscard]] QAction* Azione(const char* nome) const { return f->findChild<QAction*>(QString::fromLatin1(nome)); }
    [[nodiscard]] QPushButton* Bottone(Pulsante p) const {
        return f->findChild<QPushButton*>(QString::fromLatin1(nomi::Pulsanti[static_cast<std::size_t>(p)]));
    }
    [[nodiscard]] QToolButton* Freccia(Spin spin, bool su) const {
        auto* s = f->findChild<TSpinButton*>(QString::fromLatin1(nomi::Spin[static_cast<std::size_t>(spin)]));
        return su ? s->Su() : s->Giu();
    }
    static void Invio(TEdit* e) { QTest::keyClick(e, Qt::Key_Return); }

private Q_SLOTS:
    void init() {
        messaggi = std::make_unique<LettoreMessaggi>();
        f = std::make_unique<TMainForm>();
        f->show();
        f->activateWindow();  // no window manager does it here
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }

    void cleanup() {
        f.reset();
        // A message no test asked for is a failure, not a hang.
        QVERIFY2(messaggi->Prendi().isEmpty(), "a message box was shown that the test did not expect");
        messaggi.reset();
    }
};

}  // namespace tarvelo::test
