// SPDX-License-Identifier: GPL-2.0-or-later
// The bands from the keyboard: each key stands for a press, and a focused band shows it.
#include <QLabel>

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

    // The window opens with the focus on the first button, and shows it at
    // once with a ring as plain as a band's: black and white, more than a line.
    void focusShowsFromTheFirstFrame() {
        QPushButton* primo = Bottone(Pulsante::BCol2Val);
        QCOMPARE(QApplication::focusWidget(), primo);
        const auto bordo = [](QPushButton* b) {
            // The left margin at mid-height, where the caption never reaches.
            const QImage img = b->grab().toImage();
            QString r;
            for (int x = 0; x < img.width() / 8; ++x) {
                const QRgb c = img.pixel(x, img.height() / 2) | 0xFF000000u;
                r += QLatin1Char(c == QColor(Qt::black).rgb() ? 'n' : c == QColor(Qt::white).rgb() ? 'b' : '.');
            }
            return r;
        };
        const QString acceso = bordo(primo);
        QVERIFY2(acceso.contains(QStringLiteral("nn")) && acceso.contains(QStringLiteral("bb")), qPrintable(acceso));
        QVERIFY2(!bordo(Bottone(Pulsante::BVal2Col)).contains(QLatin1Char('n')),
                 qPrintable(bordo(Bottone(Pulsante::BVal2Col))));
        // The ring follows the focus.
        Bottone(Pulsante::BVal2Col)->setFocus(Qt::TabFocusReason);
        QVERIFY(!bordo(primo).contains(QLatin1Char('n')));
        QVERIFY(bordo(Bottone(Pulsante::BVal2Col)).contains(QStringLiteral("nn")));
    }

    // Up and Down in an edit are its arrows' clicks, one for each press or
    // repetition, and the focus stays in the edit.
    void arrowKeysInTheEdits_data() {
        QTest::addColumn<int>("campo");
        QTest::addColumn<bool>("su");
        for (int e = 0; e < NumeroEdit; ++e) {
            const char* nomi[] = {"Value", "Toll", "CoeffT"};
            QTest::addRow("%s, Up", nomi[e]) << e << true;
            QTest::addRow("%s, Down", nomi[e]) << e << false;
        }
    }

    void arrowKeysInTheEdits() {
        QFETCH(int, campo);
        QFETCH(bool, su);
        TMainForm mouse;
        mouse.show();
        for (TMainForm* w : {f.get(), &mouse}) {
            Campo(*w, Edit::Value)->setText(QStringLiteral("4700"));
            Campo(*w, Edit::Toll)->setText(QStringLiteral("5%"));
            Campo(*w, Edit::CoeffT)->setText(QStringLiteral("50"));
        }
        TEdit* e = Campo(*f, static_cast<Edit>(campo));
        e->setFocus(Qt::TabFocusReason);
        const auto k = su ? Qt::Key_Up : Qt::Key_Down;
        for (int i = 0; i < 3; ++i) {
            QKeyEvent premuto(QEvent::KeyPress, k, Qt::NoModifier, QString(), i > 0);
            QApplication::sendEvent(e, &premuto);
        }
        auto* frecce = mouse.findChild<TSpinButton*>(
            QString::fromLatin1(nomi::Spin[static_cast<std::size_t>(SpinDelCampo[static_cast<std::size_t>(campo)])]));
        for (int i = 0; i < 3; ++i) QTest::mouseClick(su ? frecce->Su() : frecce->Giu(), Qt::LeftButton);
        QCOMPARE(Visto(*f), Visto(mouse));
        QCOMPARE(QApplication::focusWidget(), e);
        // With a modifier the keys are the edit's own.
        const QString prima = Visto(*f);
        QTest::keyClick(e, k, Qt::ControlModifier);
        QCOMPARE(Visto(*f), prima);
    }

    // A band reached by the keyboard shows its two tooltip lines beside it,
    // kept up to date with each key, and hidden when the focus leaves.
    void focusedBandShowsItsTooltip() {
        const auto suggerimento = [](TShape* banda) {
            auto* l = banda->findChild<QLabel*>(QStringLiteral("SuggerimentoTastiera"));
            return l && l->isVisible() ? l : nullptr;
        };
        TShape* b = test::Banda(*f, Band::Banda2);
        const QString prima = b->toolTip();
        QVERIFY(!suggerimento(b));
        b->setFocus(Qt::TabFocusReason);
        QLabel* l = suggerimento(b);
        QVERIFY(l);
        QCOMPARE(l->text(), prima);
        QCOMPARE(l->windowType(), Qt::ToolTip);
        QTest::keyClick(b, Qt::Key_Space);
        QVERIFY(b->toolTip() != prima);
        QCOMPARE(l->text(), b->toolTip());
        QCOMPARE(l->text().split(QLatin1Char('\n')).size(), 2);
        // Beside the band, not over it.
        QVERIFY(!l->geometry().intersects(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
        // The pointer crossing the window does not take it away, as it would Qt's tooltip.
        QEvent uscita(QEvent::Leave);
        QApplication::sendEvent(f->Client(), &uscita);
        QVERIFY(suggerimento(b));
        // The next band by Tab shows its own.
        QTest::keyClick(b, Qt::Key_Tab);
        TShape* terza = test::Banda(*f, Band::Banda3);
        QCOMPARE(QApplication::focusWidget(), terza);
        QVERIFY(!suggerimento(b));
        QVERIFY(suggerimento(terza));
        QCOMPARE(suggerimento(terza)->text(), terza->toolTip());
        // Leaving the bands hides it; a band reached by a click shows none.
        Value()->setFocus(Qt::MouseFocusReason);
        QVERIFY(!suggerimento(terza));
        terza->setFocus(Qt::OtherFocusReason);
        QVERIFY(!suggerimento(terza));
    }

    void shortcutsShownInTheMenu() {
        QCOMPARE(Azione(nomi::Aiuto)->shortcut(), QKeySequence(Qt::Key_F1));
        QCOMPARE(Azione(nomi::Esci)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
};

TARVELO_GUI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
