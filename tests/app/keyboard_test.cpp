// SPDX-License-Identifier: GPL-2.0-or-later
// The bands from the keyboard: each key stands for a press, and a focused band shows it.
#include <set>

#include "main_form_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

struct Tasto {
    const char* nome;
    Qt::Key tasto;
    Qt::KeyboardModifiers modificatori;
    MouseButton come;  // the press it stands for
};

constexpr Tasto Tasti[] = {
    {"Space", Qt::Key_Space, Qt::NoModifier, MouseButton::Left},
    {"Up", Qt::Key_Up, Qt::NoModifier, MouseButton::Left},
    {"Right", Qt::Key_Right, Qt::NoModifier, MouseButton::Left},
    {"Plus", Qt::Key_Plus, Qt::ShiftModifier, MouseButton::Left},
    {"KeypadPlus", Qt::Key_Plus, Qt::KeypadModifier, MouseButton::Left},
    {"ShiftSpace", Qt::Key_Space, Qt::ShiftModifier, MouseButton::Right},
    {"Down", Qt::Key_Down, Qt::NoModifier, MouseButton::Right},
    {"Left", Qt::Key_Left, Qt::NoModifier, MouseButton::Right},
    {"Minus", Qt::Key_Minus, Qt::NoModifier, MouseButton::Right},
};

Qt::MouseButton TastoDelMouse(MouseButton b) { return b == MouseButton::Left ? Qt::LeftButton : Qt::RightButton; }

// What a user sees of a window: the bands, the state behind them, the three texts.
QString Visto(const TMainForm& w) {
    QStringList t{QString::fromStdString(Descrivi(Aspetti(w))), QString::fromStdString(Indici(w.Stato()))};
    for (int e = 0; e < NumeroEdit; ++e) t << Campo(w, static_cast<Edit>(e))->text();
    return t.join(QStringLiteral(" | "));
}

std::set<QRgb> Colori(QWidget* banda) {
    const QImage img = banda->parentWidget()->grab(banda->geometry()).toImage();
    std::set<QRgb> c;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) c.insert(img.pixel(x, y) | 0xFF000000u);
    }
    return c;
}

}  // namespace

class KeyboardTest : public FinestraDiProva {
    Q_OBJECT

private Q_SLOTS:
    void keysAreThePresses_data() {
        QTest::addColumn<int>("banda");
        QTest::addColumn<int>("tasto");
        for (int b = 0; b < NumeroBande; ++b) {
            for (int t = 0; t < static_cast<int>(std::size(Tasti)); ++t) {
                QTest::addRow("Banda%d, %s", b + 1, Tasti[t].nome) << b << t;
            }
        }
    }

    // The same state and texts as the mouse press, with automatic
    // recalculation on so that the texts follow too.
    void keysAreThePresses() {
        QFETCH(int, banda);
        QFETCH(int, tasto);
        const Tasto& k = Tasti[tasto];
        TMainForm mouse;
        mouse.show();
        for (TMainForm* w : {f.get(), &mouse}) w->findChild<QAction*>(QString::fromLatin1(nomi::AutRic))->trigger();
        TShape* b = test::Banda(*f, static_cast<Band>(banda));
        b->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(b, k.tasto, k.modificatori);
        QTest::mouseClick(test::Banda(mouse, static_cast<Band>(banda)), TastoDelMouse(k.come));
        QCOMPARE(Visto(*f), Visto(mouse));
        QVERIFY(Visto(*f) != Visto(TMainForm()));  // the press did something
        QCOMPARE(QApplication::focusWidget(), b);
    }

    // A held key steps once for every repetition.
    void heldKeyRepeats() {
        TShape* b = test::Banda(*f, Band::Banda2);
        b->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 3; ++i) {
            QKeyEvent premuto(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(b, &premuto);
        }
        QCOMPARE(f->Stato().IdxBanda2, 3);
        // Keys that stand for nothing leave the band alone.
        QTest::keyClick(b, Qt::Key_A);
        QTest::keyClick(b, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(f->Stato().IdxBanda2, 3);
    }

    // Black and white inside the band: one of them shows on any fill.
    void focusFrameOnEveryFill_data() {
        QTest::addColumn<int>("banda");
        QTest::newRow("dark brown") << int(Band::Banda1);
        QTest::newRow("black") << int(Band::Banda2);
        QTest::newRow("gold") << int(Band::Banda3);
        QTest::newRow("absent") << int(Band::Banda4);
    }

    void focusFrameOnEveryFill() {
        QFETCH(int, banda);
        TShape* b = test::Banda(*f, static_cast<Band>(banda));
        const std::set<QRgb> senza = Colori(b);
        b->setFocus(Qt::TabFocusReason);
        const std::set<QRgb> con = Colori(b);
        const QRgb nero = QColor(Qt::black).rgb();
        const QRgb bianco = QColor(Qt::white).rgb();
        QVERIFY(con.count(nero) && con.count(bianco));
        QVERIFY(!(senza.count(nero) && senza.count(bianco)));
        // And it goes with the focus.
        Value()->setFocus(Qt::TabFocusReason);
        QCOMPARE(Colori(b), senza);
    }

    void shortcutsShownInTheMenu() {
        QCOMPARE(Azione(nomi::Aiuto)->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(Azione(nomi::Esci)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
};

TARVELO_GUI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
