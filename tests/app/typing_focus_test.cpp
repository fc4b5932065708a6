// SPDX-License-Identifier: GPL-2.0-or-later
// Typing, Enter and focus changes in the edits, and the messages they may raise.
#include <QMenuBar>
#include <QSignalSpy>

#include "examples.h"
#include "main_form_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

// Drives the three edits, the buttons, the bands and the menu of the window with simulated keys
// and clicks, then checks what the user would see: texts, band colours, focus and messages. Digita
// fills an edit and Invio presses Enter in it; the outcome is read back through Bande, Stato and
// the focus widget. Messages raised on the way are gathered in messaggi, which the tests drain
// with Prendi or Testi. Conversion on leaving an edit is off until a test triggers AutRic, so
// tests about exits trigger it first. Functions ending in _data supply the rows for the test of
// the same name.
class TypingFocusTest : public FinestraDiProva {
    Q_OBJECT

private Q_SLOTS:
    // The seven controls in their order, then the six bands; the spins are no Tab stops.
    void tabOrder() {
        f->findChild<QWidget*>("BCol2Val")->setFocus(Qt::TabFocusReason);
        QStringList giro;
        // The name is noted before each Tab, so thirteen rounds list seven controls and six bands,
        // and the last Tab leaves Banda6. The check after the list then proves that the chain
        // closes on BCol2Val, and Backtab that it closes backwards too.
        for (int i = 0; i < 13; ++i) {
            giro << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(giro, (QStringList{"BCol2Val", "BVal2Col", "BPrevVal", "BNextVal", "Value", "Toll", "CoeffT", "Banda1",
                                    "Banda2", "Banda3", "Banda4", "Banda5", "Banda6"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BCol2Val"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Banda6"));
        QCOMPARE(Freccia(Spin::Toll, true)->focusPolicy(), Qt::NoFocus);
        // Qt::TabFocus lets the Tab key reach a band but not a click, which is what the next test
        // relies on.
        QCOMPARE(test::Banda(*f, Band::Banda1)->focusPolicy(), Qt::TabFocus);
    }

    // A press on a band takes no focus, so it is no exit of the edit.
    void pressOnABandLeavesTheFocus() {
        test::Digita(Value(), QStringLiteral("4800"));
        QTest::mouseClick(test::Banda(*f, Band::Banda1), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), Value());
        QCOMPARE(Value()->text(), QStringLiteral("4800"));
        QCOMPARE(f->Stato().IdxBanda1, 2);
    }

    void typedConversions_data() {
        QTest::addColumn<int>("caso");
        for (std::size_t i = 0; i < EsempiConversione.size(); ++i) {
            // Only the index goes through the test table; typedConversions looks the case up
            // again, so the struct itself need not be a type QFETCH can carry.
            QTest::newRow(EsempiConversione[i].nome) << static_cast<int>(i);
        }
    }

    // Typed as a user would, prefixes in lower case; the window shows "Ω" for
    // the engine's "W" and moves the focus on.
    void typedConversions() {
        QFETCH(int, caso);
        const CasoConversione& c = EsempiConversione[static_cast<std::size_t>(caso)];
        // Puts the expected engine text in the form the window shows: "4.7 KW" becomes "4.7 KΩ".
        // Only the value and tolerance texts go through it.
        const auto mostrato = [](const char* t) { return QString::fromLatin1(t).replace(QLatin1Char('W'), TEdit::Ohm); };
        Digita(Toll(), QString::fromLatin1(c.toll));
        Digita(CoeffT(), QString::fromLatin1(c.coeff));
        // Value is typed last so that it has the focus when Enter is pressed. That one Enter
        // converts all three edits together, so the other two must be filled by then.
        Digita(Value(), QString::fromLatin1(c.value).toLower());
        Invio(Value());
        QCOMPARE(Value()->text(), mostrato(c.valueScritto));
        QCOMPARE(Toll()->text(), mostrato(c.tollScritto));
        QCOMPARE(CoeffT()->text(), QString::fromLatin1(c.coeffScritto));
        QCOMPARE(Bande(), QString::fromLatin1(c.bande));
        // The indices are compared as well as the colours, so the state behind the bands is
        // checked and not just their look.
        QCOMPARE(QString::fromStdString(Indici(f->Stato())), QString::fromLatin1(c.indici));
        QCOMPARE(QApplication::focusWidget(), Toll());
    }

    void refusedTextsGiveTwoMessagesInOrder() {
        // Toll is filled first, yet the message about Value is expected first: the order follows
        // the conversion, not the typing.
        test::Digita(Toll(), QStringLiteral("3"));
        test::Digita(Value(), QStringLiteral("abc"));
        Invio(Value());
        const auto visti = messaggi->Prendi();
        QCOMPARE(visti.size(), 2);
        QCOMPARE(visti[0].testo, QStringLiteral("Valore non valido!"));
        QCOMPARE(visti[1].testo, QStringLiteral("Tolleranza non valida!"));
        QCOMPARE(visti[0].dettaglio, QStringLiteral("Scrivi un numero di ohm, per esempio 4700, 4.7K, 4K7, 0,47 o 470R."));
        QCOMPARE(visti[1].dettaglio,
                 QStringLiteral("Le tolleranze sono 50%, 20%, 10%, 5%, 2%, 1%, 0.5%, 0.25%, 0.1% e 0.05%."));
        for (const auto& m : visti) {
            QCOMPARE(m.titolo, QStringLiteral("Errore!"));
            QCOMPARE(m.icona, QMessageBox::Critical);
            QCOMPARE(m.pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        // A refused text is cleared, not left for correction.
        QCOMPARE(Value()->text(), QString());
        QCOMPARE(Toll()->text(), QString());
        QCOMPARE(Bande(), QStringLiteral("scuro nero oro - - -"));
        // The window is active again, with the focus moved on as after any Enter.
        QTRY_VERIFY(f->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Toll());
    }

    // Under each message, the line that says why.
    void refusalsSayWhy_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("toll");
        QTest::addColumn<QString>("coeff");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<QString>("dettaglio");
        // Each row spoils one text and keeps the others acceptable, because the test expects a
        // single message. "0,01" is below the 0.10 Ω limit and "95g" is above 82 GΩ; they also try
        // the decimal comma and a lower-case prefix.
        QTest::newRow("zero") << "0" << "5%" << "" << "Valore non valido!" << "Il valore deve essere maggiore di zero.";
        QTest::newRow("too small") << "0,01" << "10%" << "" << "Valore non valido!"
                                   << "Il valore più basso che il codice a quattro bande mostra è 0.10 Ω.";
        QTest::newRow("too large") << "95g" << "10%" << "" << "Valore non valido!"
                                   << "Con tolleranza 10% il valore più alto che il codice mostra è 82 GΩ.";
        QTest::newRow("coefficient") << "4k7" << "1%" << "30" << "Coefficiente di temperatura non valido!"
                                     << "I coefficienti sono 200ppm, 100ppm, 50ppm, 25ppm, 15ppm, 10ppm, 5ppm e 1ppm.";
    }

    void refusalsSayWhy() {
        QFETCH(QString, value);
        QFETCH(QString, toll);
        QFETCH(QString, coeff);
        QFETCH(QString, messaggio);
        QFETCH(QString, dettaglio);
        test::Digita(Toll(), toll);
        test::Digita(CoeffT(), coeff);
        test::Digita(Value(), value);
        // Enter is pressed in Value even for the row whose coefficient is wrong, since it checks
        // the other edits too.
        Invio(Value());
        const auto visti = messaggi->Prendi();
        QCOMPARE(visti.size(), 1);
        QCOMPARE(visti[0].testo, messaggio);
        QCOMPARE(visti[0].dettaglio, dettaglio);
    }

    void coefficientOutsideTheTable() {
        test::Digita(Toll(), QStringLiteral("2%"));
        test::Digita(CoeffT(), QStringLiteral("30"));
        // Here Enter comes from CoeffT itself, so the focus goes round to Value. The wait allows
        // for the window becoming active again after the message box.
        Invio(CoeffT());
        QCOMPARE(messaggi->Testi(), QStringList{"Coefficiente di temperatura non valido!"});
        QCOMPARE(CoeffT()->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), Value());
    }

    void enterWithAutomaticRecalculationConvertsTwice() {
        Azione(nomi::AutRic)->trigger();
        test::Digita(Value(), QStringLiteral("abc"));
        Invio(Value());
        // Once from Enter, once from leaving Value; the message boxes are no exits.
        QCOMPARE(messaggi->Testi(), (QStringList{"Valore non valido!", "Valore non valido!"}));
        QCOMPARE(QApplication::focusWidget(), Toll());
        // Testi has already taken the two messages out of the list, so the zero below means that
        // no further one came while events ran for 50 ms.
        QTest::qWait(50);
        QCOMPARE(messaggi->Prendi().size(), 0);
    }

    void enterMovesTheFocusOn() {
        Value()->setFocus(Qt::TabFocusReason);
        // Enter goes round the three edits only: from CoeffT it returns to Value, where Tab would
        // go on to Banda1.
        Invio(Value());
        QCOMPARE(QApplication::focusWidget(), Toll());
        Invio(Toll());
        QCOMPARE(QApplication::focusWidget(), CoeffT());
        Invio(CoeffT());
        QCOMPARE(QApplication::focusWidget(), Value());
    }

    void leavingAnEditConvertsOnlyWhenAutomatic() {
        test::Digita(Value(), QStringLiteral("4700"));
        QTest::mouseClick(Toll(), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4700"));
        Azione(nomi::AutRic)->trigger();
        // 4800 is not kept as typed when converted, so the text alone tells whether a conversion
        // ran: it becomes 4.7 KΩ, shown as yellow 4, violet 7 and red for two zeros.
        test::Digita(Value(), QStringLiteral("4800"));
        QTest::mouseClick(Toll(), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.7 KΩ"));
        QCOMPARE(Bande(), QStringLiteral("giallo viola rosso - ~corpo -"));
    }

    // Opening the menu from the keyboard and closing it again leaves the edit
    // as it was: only the focus moving to another control is an exit.
    void menuKeysAreNoExit_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        // Either text would betray a false exit: 4800 would be rewritten as 4.7 KΩ, and "abc"
        // would raise a message.
        for (const char* testo : {"4800", "abc"}) {
            const QString t = QString::fromLatin1(testo);
            QTest::addRow("Alt+O, %s", testo) << t << int(Qt::Key_O) << int(Qt::AltModifier);
            QTest::addRow("Alt+F, %s", testo) << t << int(Qt::Key_F) << int(Qt::AltModifier);
            QTest::addRow("F10, %s", testo) << t << int(Qt::Key_F10) << int(Qt::NoModifier);
        }
    }

    void menuKeysAreNoExit() {
        QFETCH(QString, testo);
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        Azione(nomi::AutRic)->trigger();
        test::Digita(Value(), testo);
        const QString bande = Bande();
        QTest::keyClick(Value(), static_cast<Qt::Key>(tasto), Qt::KeyboardModifiers(modificatori));
        QVERIFY(QApplication::activePopupWidget());
        // Escape closes the menu, a second one leaves the menu bar.
        for (int i = 0; i < 2; ++i) {
            // The first Escape goes to the open menu; once that is closed there is no popup, so
            // the second goes to whatever holds the focus.
            QWidget* dove = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                              : QApplication::focusWidget();
            QTest::keyClick(dove, Qt::Key_Escape);
        }
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::focusWidget(), Value());
        QCOMPARE(Value()->text(), testo.toUpper());
        QCOMPARE(Bande(), bande);
        QCOMPARE(messaggi->Testi(), QStringList{});
        // Moving on for real still is an exit.
        QTest::mouseClick(Toll(), Qt::LeftButton);
        // The real exit converts: "abc" is refused with one message, while 4800 is accepted
        // silently.
        QCOMPARE(messaggi->Testi().size(), testo == QLatin1String("abc") ? 1 : 0);
    }

    void menuOpenedWithTheMouseIsNoExit() {
        Azione(nomi::AutRic)->trigger();
        test::Digita(Value(), QStringLiteral("abc"));
        QMenuBar* barra = f->menuBar();
        QAction* primo = barra->actions().constFirst();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(primo).center());
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // The second Escape is sent only if the focus has not yet come back to Value, so that the
        // edit itself does not receive it.
        if (QApplication::focusWidget() != Value()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(QApplication::focusWidget(), Value());
        QCOMPARE(Value()->text(), QStringLiteral("ABC"));
        QCOMPARE(messaggi->Testi(), QStringList{});
    }

    // Enter and the keypad's Enter click a focused button, as Space does.
    void enterClicksTheFocusedButton_data() {
        QTest::addColumn<int>("pulsante");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        for (int p = 0; p < 4; ++p) {
            // The same number picks the name here and is cast to Pulsante in the test, so the
            // names must stay in the order of that enumeration or the rows are mislabelled.
            const char* nome = nomi::Pulsanti[static_cast<std::size_t>(p)];
            QTest::addRow("%s, Return", nome) << p << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::addRow("%s, keypad Enter", nome) << p << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
            QTest::addRow("%s, Space", nome) << p << int(Qt::Key_Space) << int(Qt::NoModifier);
        }
    }

    void enterClicksTheFocusedButton() {
        QFETCH(int, pulsante);
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QPushButton* b = Bottone(static_cast<Pulsante>(pulsante));
        b->setFocus(Qt::TabFocusReason);
        QSignalSpy clic(b, &QPushButton::clicked);
        QTest::keyClick(b, static_cast<Qt::Key>(tasto), Qt::KeyboardModifiers(modificatori));
        // Waits with events running, so a click that is signalled only after the key event has
        // returned still counts.
        QTRY_COMPARE(clic.size(), 1);
        QCOMPARE(QApplication::focusWidget(), b);
    }

    void typingLimitsAndCapitals() {
        // Ten digits are typed and nine stay; below, Toll stops at four characters and CoeffT at
        // eight.
        test::Digita(Value(), QStringLiteral("1234567890"));
        QCOMPARE(Value()->text(), QStringLiteral("123456789"));
        test::Digita(Value(), QStringLiteral("4k7w"));
        QCOMPARE(Value()->text(), QStringLiteral("4K7Ω"));
        // The window shows Ω for the typed "w", while the engine's text keeps the plain letter W.
        QCOMPARE(Value()->TestoMotore(), std::string("4K7W"));
        test::Digita(Toll(), QStringLiteral("12345"));
        QCOMPARE(Toll()->text(), QStringLiteral("1234"));
        test::Digita(CoeffT(), QStringLiteral("123456789"));
        QCOMPARE(CoeffT()->text(), QStringLiteral("12345678"));
        // The program's own texts are not limited.
        for (int i = 0; i < 6; ++i) QTest::mouseClick(Freccia(Spin::Toll, false), Qt::LeftButton);
        // "0.25%" has five characters, one more than can be typed in Toll. QLineEdit's own maximum
        // length would cut texts set by the program too, so the limit must act on typing alone.
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        Toll()->setFocus();
        Toll()->end(false);
        // Deleting must still work in a text at or over the limit, and must remove just the last
        // character.
        QTest::keyClick(Toll(), Qt::Key_Backspace);
        QCOMPARE(Toll()->text(), QStringLiteral("0.25"));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it, in
// this same source.
TARVELO_GUI_TEST_MAIN(TypingFocusTest)
#include "typing_focus_test.moc"
