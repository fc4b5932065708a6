// SPDX-License-Identifier: GPL-2.0-or-later
// "Copia": Ctrl+C and the drawing's context menu put the shown resistor on the clipboard.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include "main_form_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

const QString Prima = QStringLiteral("prima");  // on the clipboard before each copy

QString Appunti() {
    return QGuiApplication::clipboard()->text();
}

void CtrlC(QWidget* fuoco) {
    QGuiApplication::clipboard()->setText(Prima);
    QTest::keyClick(fuoco, Qt::Key_C, Qt::ControlModifier);
}

}  // namespace

class CopyTest : public FinestraDiProva {
    Q_OBJECT

    // 4.7 K at 5%, converted: four bands.
    void QuattroSettantaK() {
        Digita(Value(), QStringLiteral("4K7"));
        Digita(Toll(), QStringLiteral("5%"));
        QTest::mouseClick(Bottone(Pulsante::BVal2Col), Qt::LeftButton);
    }

private Q_SLOTS:
    // Wherever the focus is, as long as no edit holds a selection.
    void ctrlCCopiesTheShownResistor_data() {
        QTest::addColumn<QString>("fuoco");
        QTest::addRow("a button") << QString::fromLatin1(nomi::Pulsanti[0]);
        QTest::addRow("an edit without a selection") << QString::fromLatin1(nomi::Edit[0]);
        QTest::addRow("the empty coefficient edit") << QString::fromLatin1(nomi::Edit[2]);
        QTest::addRow("a band") << QString::fromLatin1(nomi::Bande[4]);
    }

    void ctrlCCopiesTheShownResistor() {
        QFETCH(QString, fuoco);
        CtrlC(Bottone(Pulsante::BCol2Val));
        QCOMPARE(Appunti(), QStringLiteral("1.0 Ω 20% — marrone nero oro"));

        QuattroSettantaK();
        auto* w = f->findChild<QWidget*>(fuoco);
        w->setFocus(Qt::TabFocusReason);
        if (auto* e = qobject_cast<TEdit*>(w)) e->deselect();
        QCOMPARE(QApplication::focusWidget(), w);
        CtrlC(w);
        QCOMPARE(Appunti(), QStringLiteral("4.7 KΩ 5% — giallo viola rosso oro"));
    }

    // The line follows the bands as they are, coefficient included.
    void theLineFollowsTheBands() {
        Digita(Value(), QStringLiteral("10K"));
        Digita(Toll(), QStringLiteral("1%"));
        Digita(CoeffT(), QStringLiteral("50"));
        QTest::mouseClick(Bottone(Pulsante::BVal2Col), Qt::LeftButton);
        QTest::mouseClick(Banda(*f, Band::Banda1), Qt::LeftButton);
        CtrlC(Bottone(Pulsante::BCol2Val));
        QCOMPARE(Appunti(), QStringLiteral("20.0 KΩ 1% 50 ppm — rosso nero nero rosso marrone rosso"));
    }

    // An edit's own Ctrl+C copies its selection, and only that.
    void anEditWithASelectionCopiesIt() {
        QuattroSettantaK();
        Value()->setFocus(Qt::TabFocusReason);
        Value()->setSelection(0, 3);
        CtrlC(Value());
        QCOMPARE(Appunti(), QStringLiteral("4.7"));
    }

    // The body, its ends and the leads offer "Copia"; it copies the same line.
    void theDrawingsContextMenu_data() {
        QTest::addColumn<QString>("forma");
        for (const char* nome : {"Shape1", "Shape4", "Shape6", "Shape3", "Shape5"}) {
            QTest::addRow("%s", nome) << QString::fromLatin1(nome);
        }
    }

    void theDrawingsContextMenu() {
        QFETCH(QString, forma);
        QuattroSettantaK();
        auto* w = f->findChild<TShape*>(forma);
        QVERIFY(w);
        QGuiApplication::clipboard()->setText(Prima);
        QStringList voci;
        QTimer::singleShot(0, this, [&voci] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* a : menu->actions()) voci << a->text();
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        const QPoint centro = w->rect().center();
        QContextMenuEvent evento(QContextMenuEvent::Mouse, centro, w->mapToGlobal(centro));
        QApplication::sendEvent(w, &evento);
        QCOMPARE(voci, QStringList{QStringLiteral("Copia")});
        QCOMPARE(Appunti(), QStringLiteral("4.7 KΩ 5% — giallo viola rosso oro"));
    }

    // A band's right button steps it backwards, with no menu over it.
    void aBandHasNoContextMenu() {
        for (int b = 0; b < NumeroBande; ++b) {
            QCOMPARE(Banda(*f, static_cast<Band>(b))->contextMenuPolicy(), Qt::PreventContextMenu);
        }
    }
};

TARVELO_GUI_TEST_MAIN(CopyTest)
#include "copy_test.moc"
