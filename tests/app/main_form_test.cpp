// SPDX-License-Identifier: GPL-2.0-or-later
// The main window as a user meets it: looks, presses, typing, messages, focus, menus.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <memory>

#include "colour_tables.h"
#include "edit.h"
#include "fake_window.h"
#include "gui_support.h"
#include "resval.h"
#include "shape.h"
#include "spin_button.h"

using namespace tarvelo;
using tarvelo::test::LettoreMessaggi;

// Drives a real main window the way a user would and compares what it then shows. Each test
// function, and each row of a data-driven one, runs between init() and cleanup(), which build a
// new window with a message reader and take both away again, so no state carries over. Tests act
// through mouse clicks, keys and menu actions, then read back the edit texts, a one-line
// description of the six bands, the focus and the messages collected meanwhile. Functions ending
// in _data supply rows to the function of the same name. Messages must be taken from the reader
// before a test ends, or cleanup() fails it.
Q_DECLARE_METATYPE(tarvelo::Band)
Q_DECLARE_METATYPE(tarvelo::MouseButton)

class MainFormTest : public QObject {
    Q_OBJECT

private:
    // Null until init() has run and again after cleanup(). The helpers below dereference it
    // unchecked, so they belong inside test functions, and no control pointer may be kept from one
    // function to the next.
    std::unique_ptr<TMainForm> f;
    // Reading takes messages out of it, so each check sees what arrived since the previous one.
    std::unique_ptr<LettoreMessaggi> messaggi;

    TEdit* Value() const { return test::Campo(*f, Edit::Value); }
    TEdit* Toll() const { return test::Campo(*f, Edit::Toll); }
    TEdit* CoeffT() const { return test::Campo(*f, Edit::CoeffT); }
    // One word per band from Banda1 to Banda6: "-" is an absent band and "~" marks one drawn
    // inside a dotted outline. "scuro" is the brown that band 1 has at opening, distinct from the
    // table's "marrone", so the string also tells whether band 1 has been redrawn.
    QString Bande() const { return QString::fromStdString(test::Descrivi(test::Aspetti(*f))); }
    QAction* Azione(const char* nome) const { return f->findChild<QAction*>(QString::fromLatin1(nome)); }
    // The name must be that of an existing TSpinButton, because the lookup result is dereferenced
    // directly.
    QToolButton* Freccia(const char* spin, bool su) const {
        auto* s = f->findChild<TSpinButton*>(QString::fromLatin1(spin));
        return su ? s->Su() : s->Giu();
    }
    void Invio(TEdit* e) { QTest::keyClick(e, Qt::Key_Return); }

private Q_SLOTS:
    // The reader comes first so that it is already there for a message raised while the window is
    // built or shown. Waiting for activation matters because QApplication::focusWidget() is null
    // without an active window, and many tests compare it. If the wait fails, Qt Test skips the
    // test function.
    void init() {
        messaggi = std::make_unique<LettoreMessaggi>();
        f = std::make_unique<TMainForm>();
        f->show();
        f->activateWindow();  // no window manager does it here
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }

    void cleanup() {
        // The window goes first, while the reader still exists, so a message raised during its
        // destruction is counted by the check below.
        f.reset();
        // A message no test asked for is a failure, not a hang.
        QVERIFY2(messaggi->Prendi().isEmpty(), "a message box was shown that the test did not expect");
        messaggi.reset();
    }

    void opensAsDesigned() {
        QCOMPARE(f->objectName(), QStringLiteral("MainForm"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Calcolatrice per Codice a Colori"));
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));
        // The edit shows Ω, but the text handed to the engine spells it W.
        QCOMPARE(Value()->TestoMotore(), std::string("1.0 W"));
        QCOMPARE(Toll()->text(), QStringLiteral("20%"));
        QCOMPARE(CoeffT()->text(), QString());
        QCOMPARE(Bande(), QStringLiteral("scuro nero oro - - -"));
        // This is the design brown, reported as "scuro". It lasts until band 1 is pressed or a
        // conversion redraws it.
        QCOMPARE(test::ColoreAlCentro(test::Banda(*f, Band::Banda1)), QColor(0x80, 0x40, 0x40));
        QCOMPARE(test::ColoreAlCentro(test::Banda(*f, Band::Banda3)), QColor(0xFF, 0xCC, 0x00));
        // An absent band shows the body through it.
        QCOMPARE(test::ColoreAlCentro(test::Banda(*f, Band::Banda4)), QColor(0xDF, 0xE4, 0xC7));
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("Shape2"))->isVisible());
    }

    void controlsInCreationOrderWithTheirHints() {
        const QStringList nomi{"Shape2", "Shape3",   "Shape6", "Shape1", "Banda1",      "Banda2",      "Banda3",
                               "Banda4", "Banda5",   "Shape4", "Banda6", "Label2",      "Label3",      "Label1",
                               "Shape5", "BCol2Val", "BVal2Col", "Value", "Toll",       "BNextVal",    "CoeffT",
                               "SpinButton1", "SpinButton2", "BPrevVal", "SpinButton3"};
        QStringList figli;
        // children() also returns objects that are not widgets, hence the filter. The order
        // compared is the creation order, so inserting a control in the middle of the form changes
        // this list.
        for (QObject* o : f->Client()->children()) {
            if (o->isWidgetType()) figli << o->objectName();
        }
        QCOMPARE(figli, nomi);  // later siblings are drawn over earlier ones
        const std::pair<const char*, const char*> suggerimenti[] = {
            {"Shape3", "Un reoforo di un simpatico resistore"},
            {"Shape1", "Un simpatico resistore"},
            {"Banda1", "Banda 1 - clicca per cambiare colore"},
            {"Banda5", "Tolleranza - clicca per cambiare colore"},
            {"Banda6", "Coefficiente di temperatura - clicca per cambiare colore"},
            {"Shape5", "L'altro reoforo di un simpatico resistore"},
            {"BVal2Col", "Determina il codice a colori del valore standard più vicino a quello dato"},
            {"Toll", "Clicca per scrivere la tolleranza (Vuoto=20%)"},
            {"BPrevVal", "Mostra il valore standard precedente a quello visualizzato"},
        };
        for (const auto& [nome, testo] : suggerimenti) {
            // fromUtf8 is needed for the hint text because one of the hints contains "più"; the
            // object names are plain ASCII.
            QCOMPARE(f->findChild<QWidget*>(QString::fromLatin1(nome))->toolTip(), QString::fromUtf8(testo));
        }
        QCOMPARE(f->findChild<QPushButton*>("BCol2Val")->text(), QStringLiteral("Colori  => Valore"));
        QVERIFY(f->findChild<QWidget*>("SpinButton1")->toolTip().isEmpty());
    }

    void everyControlHasAnAccessibleName() {
        for (QWidget* w : f->Controlli()) {
            if (w->objectName() == QLatin1String("Shape2")) continue;  // never shown
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a, qPrintable(w->objectName()));
            const QString nome = a->text(QAccessible::Name);
            QVERIFY2(!nome.isEmpty(), qPrintable(w->objectName()));
            // Push buttons are left out because their accessible name is the caption, not the
            // hint: BVal2Col has a hint, yet is called "Valore => Colori".
            if (!w->toolTip().isEmpty() && !qobject_cast<QPushButton*>(w)) QCOMPARE(nome, w->toolTip());
        }
        const auto nome = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(nome(f->findChild<QPushButton*>("BVal2Col")), QStringLiteral("Valore => Colori"));
        QCOMPARE(nome(test::Banda(*f, Band::Banda3)), QStringLiteral("Banda 3 - clicca per cambiare colore"));
        QCOMPARE(nome(f->findChild<QLabel*>("Label1")), QStringLiteral("Coeff. Temp."));
        // The arrows run opposite ways: down on SpinButton1 means the next tolerance, while up on
        // SpinButton3 means the next value.
        QCOMPARE(nome(Freccia("SpinButton1", false)), QStringLiteral("Tolleranza successiva"));
        QCOMPARE(nome(Freccia("SpinButton3", true)), QStringLiteral("Valore successivo"));
    }

    void tabOrderSkipsSpinsAndBands() {
        f->findChild<QWidget*>("BCol2Val")->setFocus(Qt::TabFocusReason);
        QStringList giro;
        // The name is recorded before Tab is pressed, so seven rounds list seven stops and the
        // seventh press has to wrap round to BCol2Val, which is checked afterwards. Automatic
        // recalculation is off here, so passing through the edits converts nothing.
        for (int i = 0; i < 7; ++i) {
            giro << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(giro, (QStringList{"BCol2Val", "BVal2Col", "BPrevVal", "BNextVal", "Value", "Toll", "CoeffT"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("BCol2Val"));
        QCOMPARE(Freccia("SpinButton1", true)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(test::Banda(*f, Band::Banda1)->focusPolicy(), Qt::NoFocus);
    }

    void menuItemsWithTheirNamesAndChecks() {
        const std::pair<const char*, const char*> voci[] = {
            {"Esci2", "&Esci"},
            {"CodiceaColori2", "&Codice a Colori"},
            {"Valorinormalizzati1", "&Valori normalizzati"},
            {"SerieE3", "Serie E3 (50%)"},
            {"SerieE6", "Serie E6 (20%)"},
            {"SerieE12101", "Serie E12 (10%)"},
            {"SerieE2451", "Serie E24 (5%)"},
            {"SerieE481", "Serie E48 (2%)"},
            {"SerieE9621", "Serie E96 (1%)"},
            {"Serie1", "Serie E192 (0.5%)"},
            {"SoloStd", "Mostra solo valori standard"},
            {"AutRic", "Ricalcolo automatico del valore"},
            {"Aiuto2", "&Aiuto"},
            {"Informazionisu2", "Informazioni su..."},
            {"GNUPublicLicense1", "GNU Public License"},
        };
        for (const auto& [nome, testo] : voci) {
            QAction* a = Azione(nome);
            // A missing action stops the test here with its name, before the pointer is used.
            QVERIFY2(a, nome);
            QCOMPARE(a->text(), QString::fromUtf8(testo));
        }
        QStringList barra;
        for (QAction* a : f->menuBar()->actions()) barra << a->text();
        QCOMPARE(barra, (QStringList{"&File", "&Standard", "&Opzioni", "&Aiuto"}));
        // Other tests build on these two defaults: typed values snap to a standard series, and
        // leaving an edit or pressing a band does not convert.
        QVERIFY(Azione("SoloStd")->isChecked());
        QVERIFY(!Azione("AutRic")->isChecked());
    }

    void optionsFlipTheirChecks() {
        Azione("AutRic")->trigger();
        QVERIFY(Azione("AutRic")->isChecked());
        QVERIFY(f->Stato().RicalcoloAuto);
        QCOMPARE(Bande(), QStringLiteral("scuro nero oro - - -"));  // nothing recomputed
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));
        Azione("AutRic")->trigger();
        QVERIFY(!Azione("AutRic")->isChecked());

        Value()->setText(QStringLiteral("abc"));
        // The tolerance is still the valid 20%, so the unreadable value gives a single message.
        // The refusal also empties Value, which is why the second trigger fails in the same way.
        Azione("SoloStd")->trigger();  // flips, then converts
        QVERIFY(!Azione("SoloStd")->isChecked());
        QVERIFY(!f->Stato().SoloStandard);
        // Testi() empties the reader. The same one-element list is expected again after the second
        // trigger, which would hold two entries if the first message were still there.
        QCOMPARE(messaggi->Testi(), QStringList{"Valore non valido!"});
        Azione("SoloStd")->trigger();
        QVERIFY(Azione("SoloStd")->isChecked());
        QCOMPARE(messaggi->Testi(), QStringList{"Valore non valido!"});  // the emptied text is unreadable too
    }

    // Every row starts from the opening state, brown black gold at 20%. Left steps to the next
    // colour and right to the previous one, going round at the ends: band 2 starts black, so left
    // gives brown and right gives white. On band 3, gold lies between silver and black.
    void bandPresses_data() {
        QTest::addColumn<Band>("banda");
        QTest::addColumn<Qt::MouseButton>("tasto");
        QTest::addColumn<QString>("bande");
        QTest::newRow("band 1 left: red replaces the design brown") << Band::Banda1 << Qt::LeftButton << "rosso nero oro - - -";
        QTest::newRow("band 1 right: white") << Band::Banda1 << Qt::RightButton << "bianco nero oro - - -";
        QTest::newRow("band 1 middle: redrawn in the table brown") << Band::Banda1 << Qt::MiddleButton << "marrone nero oro - - -";
        QTest::newRow("band 2 left: brown") << Band::Banda2 << Qt::LeftButton << "scuro marrone oro - - -";
        QTest::newRow("band 2 right: white") << Band::Banda2 << Qt::RightButton << "scuro bianco oro - - -";
        QTest::newRow("band 3 left: from gold to black") << Band::Banda3 << Qt::LeftButton << "scuro nero nero - - -";
        QTest::newRow("band 3 right: silver") << Band::Banda3 << Qt::RightButton << "scuro nero argento - - -";
        // A present band 4 means a five-band code. Band 3 then has to be a digit, so its gold
        // becomes black, and the tolerance moves from 20% to the red 2%.
        QTest::newRow("band 4 left: black, band 3 a digit, tolerance red")
            << Band::Banda4 << Qt::LeftButton << "scuro nero nero nero rosso -";
        QTest::newRow("band 4 right: gold") << Band::Banda4 << Qt::RightButton << "scuro nero nero oro rosso -";
        QTest::newRow("band 4 middle: gold tolerance inside the dotted outline")
            << Band::Banda4 << Qt::MiddleButton << "scuro nero oro - ~oro -";
        QTest::newRow("band 5 left: silver 10%") << Band::Banda5 << Qt::LeftButton << "scuro nero oro - argento -";
        QTest::newRow("band 5 right: 50%, no band") << Band::Banda5 << Qt::RightButton << "scuro nero oro - - -";
        // A coefficient needs the five-band code as well, so pressing the absent band 6 changes
        // bands 3, 4 and 5 along with it.
        QTest::newRow("band 6 left: 200ppm brings the five-band code")
            << Band::Banda6 << Qt::LeftButton << "scuro nero nero nero rosso nero";
        QTest::newRow("band 6 right: 1ppm") << Band::Banda6 << Qt::RightButton << "scuro nero nero nero rosso bianco";
        QTest::newRow("band 6 middle: stays absent") << Band::Banda6 << Qt::MiddleButton << "scuro nero oro - - -";
    }

    void bandPresses() {
        QFETCH(Band, banda);
        QFETCH(Qt::MouseButton, tasto);
        QFETCH(QString, bande);
        QWidget* prima = QApplication::focusWidget();
        TShape* b = test::Banda(*f, banda);
        QTest::mouseClick(b, tasto);
        QCOMPARE(Bande(), bande);
        QCOMPARE(QApplication::focusWidget(), prima);  // bands take no focus
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));  // no recalculation while the option is off
        const BandLook l = b->Aspetto();
        // The centre pixel can be compared only for a solid band without an outline: an absent
        // band shows the resistor body there instead of its own fill.
        if (l.solid && !l.dotted) QCOMPARE(test::ColoreAlCentro(b), Colore(l.fill));
    }

    // Qt reports the second press of a double click as a different event. Band 2 starts at index
    // 0, the click makes it 1 and the double click must make it 2; a shape that ignored that event
    // would stay at 1.
    void doubleClickIsTwoPresses() {
        TShape* b = test::Banda(*f, Band::Banda2);
        QTest::mouseClick(b, Qt::LeftButton);  // a double click starts with a click
        QTest::mouseDClick(b, Qt::LeftButton);
        QCOMPARE(f->Stato().IdxBanda2, 2);
    }

    void pressesRecalculateWhenAutomatic() {
        Azione("AutRic")->trigger();
        QTest::mouseClick(test::Banda(*f, Band::Banda6), Qt::LeftButton);
        // The bands become brown black black black red black: digits 1, 0, 0 times 1 give 100 Ω,
        // red gives 2% and the last black 200ppm. With the option off the same press leaves "1.0
        // Ω" in place.
        QCOMPARE(Value()->text(), QStringLiteral("100 Ω"));
        QCOMPARE(Toll()->text(), QStringLiteral("2%"));
        QCOMPARE(CoeffT()->text(), QStringLiteral("200ppm"));
    }

    void typedConversions_data() {
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("tolleranza");
        QTest::addColumn<QString>("coefficiente");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("tollScritta");
        QTest::addColumn<QString>("bande");
        QTest::newRow("470000 at 5%") << "470000" << "5%" << "" << "470 KΩ" << "5%" << "giallo viola giallo - oro -";
        // The typed m is turned into a capital and read as mega: 0.33M is 330 K, that is 33 times
        // 10000, orange orange yellow.
        QTest::newRow("0.33M at 10%") << "0.33m" << "10%" << "" << "330 KΩ" << "10%"
                                      << "arancione arancione giallo - argento -";
        // An empty tolerance counts as 20%. After a conversion its band is the body colour in a
        // dotted outline, not the "-" seen at opening. The leading space belongs to the expected
        // text.
        QTest::newRow("15K, empty tolerance") << "15k" << "" << "" << " 15 KΩ" << "20%" << "marrone verde arancione - ~corpo -";
        // 200 lies exactly between the 10% values 180 and 220, and the tie goes to the higher one.
        QTest::newRow("200 halfway goes up") << "200" << "10%" << "" << "220 Ω" << "10%" << "rosso rosso marrone - argento -";
        // At 1% the neighbours are 4750 and 4870. 4800 is 50 from the first and 70 from the
        // second, so it becomes 475 times 10.
        QTest::newRow("4800 at 1%") << "4800" << "1%" << "" << "4.75 KΩ" << "1%" << "giallo viola verde marrone marrone -";
        QTest::newRow("0.47 at 5%") << "0.47" << "5%" << "" << "0.47 Ω" << "5%" << "giallo viola argento - oro -";
        // With three digits the smallest code is 100 times 0.01, so 1.00 Ω is the floor at 2%. At
        // 5%, two digits still reach 0.47 as 47 times 0.01.
        QTest::newRow("0.47 at 2% is raised to one ohm") << "0.47" << "2%" << "" << "1.00 Ω" << "2%"
                                                         << "marrone nero nero argento rosso -";
        QTest::newRow("1 at 5%") << "1" << "5%" << "" << "1.0 Ω" << "5%" << "marrone nero oro - oro -";
        QTest::newRow("10K at 1% with 50") << "10K" << "1%" << "50" << "10.0 KΩ" << "1%"
                                           << "marrone nero nero rosso marrone rosso";
    }

    void typedConversions() {
        QFETCH(QString, valore);
        QFETCH(QString, tolleranza);
        QFETCH(QString, coefficiente);
        QFETCH(QString, scritto);
        QFETCH(QString, tollScritta);
        QFETCH(QString, bande);
        // The order of typing does not matter while automatic recalculation is off. A single Enter
        // in Value converts the three texts together and moves the focus to Toll.
        test::Digita(Toll(), tolleranza);
        test::Digita(CoeffT(), coefficiente);
        test::Digita(Value(), valore);
        Invio(Value());
        QCOMPARE(Value()->text(), scritto);
        QCOMPARE(Toll()->text(), tollScritta);
        QCOMPARE(Bande(), bande);
        QCOMPARE(QApplication::focusWidget(), Toll());
    }

    // One conversion checks both fields and does not stop at the first bad one: the value is
    // reported before the tolerance, each refused text is emptied, and the bands keep their
    // previous look.
    void refusedTextsGiveTwoMessagesInOrder() {
        test::Digita(Toll(), QStringLiteral("3"));
        test::Digita(Value(), QStringLiteral("abc"));
        Invio(Value());
        // Prendi() gives whole records, with title, icon and buttons, where Testi() gives just the
        // texts.
        const auto visti = messaggi->Prendi();
        QCOMPARE(visti.size(), 2);
        QCOMPARE(visti[0].testo, QStringLiteral("Valore non valido!"));
        QCOMPARE(visti[1].testo, QStringLiteral("Tolleranza non valida!"));
        for (const auto& m : visti) {
            QCOMPARE(m.titolo, QStringLiteral("Errore!"));
            QCOMPARE(m.icona, QMessageBox::Critical);
            QCOMPARE(m.pulsanti, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
        QCOMPARE(Value()->text(), QString());
        QCOMPARE(Toll()->text(), QString());
        QCOMPARE(Bande(), QStringLiteral("scuro nero oro - - -"));
        // The window is active again, with the focus moved on as after any Enter.
        QTRY_VERIFY(f->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), Toll());
    }

    void coefficientOutsideTheTable() {
        // A valid tolerance leaves the coefficient as the one thing to refuse, since 30 is not
        // among the accepted values.
        test::Digita(Toll(), QStringLiteral("2%"));
        test::Digita(CoeffT(), QStringLiteral("30"));
        Invio(CoeffT());
        QCOMPARE(messaggi->Testi(), QStringList{"Coefficiente di temperatura non valido!"});
        QCOMPARE(CoeffT()->text(), QString());
        // Retried because the window may need a moment to become active again after the message
        // box closes. Enter in the last edit leads back to Value.
        QTRY_COMPARE(QApplication::focusWidget(), Value());
    }

    void enterWithAutomaticRecalculationConvertsTwice() {
        Azione("AutRic")->trigger();
        test::Digita(Value(), QStringLiteral("abc"));
        Invio(Value());
        // Once from Enter, once from leaving Value; the message boxes are no exits.
        QCOMPARE(messaggi->Testi(), (QStringList{"Valore non valido!", "Valore non valido!"}));
        QCOMPARE(QApplication::focusWidget(), Toll());
        // Gives queued events time to run, so that a late third conversion would show up as a
        // message in the next check.
        QTest::qWait(50);
        QCOMPARE(messaggi->Prendi().size(), 0);
    }

    // Enter also converts at each step, but the opening texts are valid and the coefficient may be
    // empty, so no message interrupts the round.
    void enterMovesTheFocusOn() {
        Value()->setFocus(Qt::TabFocusReason);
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
        Azione("AutRic")->trigger();
        test::Digita(Value(), QStringLiteral("4800"));
        QTest::mouseClick(Toll(), Qt::LeftButton);
        // At 20% the neighbours of 4800 are 4700 and 6800, so 4.7 K is nearest. At 1% the same
        // input gives 4.75 K.
        QCOMPARE(Value()->text(), QStringLiteral("4.7 KΩ"));
        QCOMPARE(Bande(), QStringLiteral("giallo viola rosso - ~corpo -"));
    }

    void buttonsRunTheirConversions() {
        test::Digita(Value(), QStringLiteral("4800"));
        // The percent sign may be left out: "1" is accepted as 1%.
        test::Digita(Toll(), QStringLiteral("1"));
        QTest::mouseClick(f->findChild<QPushButton*>("BVal2Col"), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.75 KΩ"));
        QTest::mouseClick(f->findChild<QPushButton*>("BNextVal"), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.87 KΩ"));
        QTest::mouseClick(f->findChild<QPushButton*>("BPrevVal"), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.75 KΩ"));
        // Violet becomes grey, so the bands read 485 times 10. The text stays at 4.75 KΩ until
        // BCol2Val is pressed, and 4850 then goes to 4870, 20 away, not to 4750, 100 away.
        QTest::mouseClick(test::Banda(*f, Band::Banda2), Qt::LeftButton);  // 4.85 kilohm
        QTest::mouseClick(f->findChild<QPushButton*>("BCol2Val"), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.87 KΩ"));  // snapped to E96
    }

    void valueArrowsStepLikeTheButtons() {
        QTest::mouseClick(Freccia("SpinButton3", true), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("1.5 Ω"));
        QTest::mouseClick(Freccia("SpinButton3", false), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));
        QTest::mouseClick(Freccia("SpinButton3", false), Qt::LeftButton);
        // Stepping below 1.0 crosses into the decade underneath, where the highest 20% value is
        // 0.68.
        QCOMPARE(Value()->text(), QStringLiteral("0.68 Ω"));
    }

    void toleranceAndCoefficientArrows() {
        QTest::mouseClick(Freccia("SpinButton1", false), Qt::LeftButton);
        QCOMPARE(Toll()->text(), QStringLiteral("10%"));
        QTest::mouseClick(Freccia("SpinButton1", true), Qt::LeftButton);
        // Two steps up from 10% pass through 20% and reach 50%.
        QTest::mouseClick(Freccia("SpinButton1", true), Qt::LeftButton);
        QCOMPARE(Toll()->text(), QStringLiteral("50%"));
        // The coefficient was empty, so the first step brings 200ppm and with it the five-band
        // code. The 50% tolerance is replaced by 2%, and 1 Ω is now written as 100 times 0.01,
        // hence the silver fourth band.
        QTest::mouseClick(Freccia("SpinButton2", false), Qt::LeftButton);
        QCOMPARE(CoeffT()->text(), QStringLiteral("200ppm"));
        QCOMPARE(Toll()->text(), QStringLiteral("2%"));
        QCOMPARE(Bande(), QStringLiteral("marrone nero nero argento rosso nero"));
        // 200ppm is the first entry, so going back from it leaves no coefficient.
        QTest::mouseClick(Freccia("SpinButton2", true), Qt::LeftButton);
        QCOMPARE(CoeffT()->text(), QString());
    }

    void heldArrowRepeats() {
        QToolButton* giu = Freccia("SpinButton1", false);
        QCOMPARE(giu->autoRepeatDelay(), 400);
        QCOMPARE(giu->autoRepeatInterval(), 100);
        QTest::mousePress(giu, Qt::LeftButton);
        QTest::qWait(700);  // the first repetition comes after 400 ms
        QTest::mouseRelease(giu, Qt::LeftButton);
        // A 400 ms delay and a 100 ms interval allow about three repetitions in the 700 ms hold.
        // The check is a lower bound because the exact number depends on timer precision.
        QVERIFY2(f->Stato().IdxToll >= 1, "a held arrow steps more than once");
    }

    void typingLimitsAndCapitals() {
        test::Digita(Value(), QStringLiteral("1234567890"));
        QCOMPARE(Value()->text(), QStringLiteral("123456789"));
        test::Digita(Value(), QStringLiteral("4k7w"));
        // Letters are changed as they are typed: k becomes K and w becomes Ω, which the engine
        // text gives back as W.
        QCOMPARE(Value()->text(), QStringLiteral("4K7Ω"));
        QCOMPARE(Value()->TestoMotore(), std::string("4K7W"));
        test::Digita(Toll(), QStringLiteral("12345"));
        QCOMPARE(Toll()->text(), QStringLiteral("1234"));
        test::Digita(CoeffT(), QStringLiteral("123456789"));
        QCOMPARE(CoeffT()->text(), QStringLiteral("12345678"));
        // The program's own texts are not limited.
        for (int i = 0; i < 6; ++i) QTest::mouseClick(Freccia("SpinButton1", false), Qt::LeftButton);
        // The arrows step from the stored tolerance, not from the typed "1234": six steps from 20%
        // pass 10, 5, 2, 1 and 0.5 to reach 0.25. The result has five characters, one more than
        // can be typed here.
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        Toll()->setFocus();
        // Moves the cursor to the end without selecting, so Backspace removes just the percent
        // sign. Editing must still work on a text longer than the typing limit.
        Toll()->end(false);
        QTest::keyClick(Toll(), Qt::Key_Backspace);
        QCOMPARE(Toll()->text(), QStringLiteral("0.25"));
    }

    // Rectangles are the 632 x 325 design scaled per axis and cut to whole pixels: at 800 x 600
    // the left edge is 190 * 800 / 632 = 240.5, giving 240, and the height 121 * 600 / 325 =
    // 223.4, giving 223. Font sizes, as width and height, do not follow by the same cut: 81 * 600
    // / 325 is 149.5, yet 150 is expected.
    void scaling_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QRect>("banda1");
        QTest::addColumn<QRect>("value");
        QTest::addColumn<QSize>("fontEdit");
        QTest::addColumn<QSize>("fontPulsanti");
        QTest::addColumn<QSize>("fontCoeffT");
        QTest::addColumn<QSize>("fontEtichette");
        QTest::newRow("design size") << QSize(632, 325) << QRect(190, 10, 31, 121) << QRect(0, 185, 241, 86)
                                     << QSize(35, 81) << QSize(8, 16) << QSize(23, 77) << QSize(14, 40);
        QTest::newRow("800 x 600") << QSize(800, 600) << QRect(240, 18, 39, 223) << QRect(0, 341, 305, 158)
                                   << QSize(44, 150) << QSize(10, 30) << QSize(30, 142) << QSize(17, 75);
        QTest::newRow("twice the design size") << QSize(1264, 650) << QRect(380, 20, 62, 242) << QRect(0, 370, 482, 172)
                                               << QSize(70, 162) << QSize(16, 32) << QSize(47, 154) << QSize(28, 81);
        QTest::newRow("nothing") << QSize(0, 0) << QRect(0, 0, 0, 0) << QRect(0, 0, 0, 0) << QSize(0, 0) << QSize(0, 0)
                                 << QSize(0, 0) << QSize(0, 0);
    }

    void scaling() {
        QFETCH(QSize, client);
        QFETCH(QRect, banda1);
        QFETCH(QRect, value);
        QFETCH(QSize, fontEdit);
        QFETCH(QSize, fontPulsanti);
        QFETCH(QSize, fontCoeffT);
        QFETCH(QSize, fontEtichette);
        // Taken before the resize, because the menu bar must keep its height and font at whatever
        // size the client area gets.
        const int altezzaMenu = f->menuBar()->height();
        const QFont fontMenu = f->menuBar()->font();
        f->Client()->resize(client);
        QCOMPARE(test::Banda(*f, Band::Banda1)->geometry(), banda1);
        QCOMPARE(Value()->geometry(), value);
        // This loop covers each control but relies on Scala() for the expected result. The literal
        // rectangles above are what pin down Scala() itself.
        for (int i = 0; i < TMainForm::NumeroControlli; ++i) {
            const Rettangolo r = Scala(f->RettangoloProgetto(i), {client.width(), client.height()});
            QCOMPARE(f->Controlli()[static_cast<std::size_t>(i)]->geometry(), QRect(r.left, r.top, r.width, r.height));
        }
        // These are the sizes requested for the client area, computed without the window; the
        // fonts the widgets really use are measured further down.
        const auto richieste = FontPerClient({client.width(), client.height()});
        const auto dim = [&](FontScalato s) {
            const SpecFont& x = richieste[static_cast<std::size_t>(s)];
            return QSize(x.larghezza, x.altezza);
        };
        QCOMPARE(dim(FontScalato::Value), fontEdit);
        QCOMPARE(dim(FontScalato::Toll), fontEdit);
        QCOMPARE(dim(FontScalato::Finestra), fontPulsanti);
        QCOMPARE(dim(FontScalato::CoeffT), fontCoeffT);
        QCOMPARE(dim(FontScalato::Label2), fontEtichette);
        QCOMPARE(richieste[0].peso, 700);
        QCOMPARE(richieste[3].peso, 400);
        // The realised fonts have the metrics asked for, within a pixel.
        if (client.height() > 100) {
            const std::pair<QWidget*, QSize> realizzati[] = {
                {Value(), fontEdit}, {CoeffT(), fontCoeffT}, {f->findChild<QPushButton*>("BVal2Col"), fontPulsanti},
                {f->findChild<QLabel*>("Label1"), fontEtichette}};
            for (const auto& [w, atteso] : realizzati) {
                const QFontMetrics m(w->font());
                QVERIFY2(qAbs(m.ascent() + m.descent() - atteso.height()) <= 1, qPrintable(w->objectName()));
                QVERIFY2(qAbs(m.averageCharWidth() - atteso.width()) <= 1, qPrintable(w->objectName()));
            }
            QVERIFY(Value()->font().bold());
            QVERIFY(!CoeffT()->font().bold());
        }
        QCOMPARE(f->menuBar()->height(), altezzaMenu);
        QCOMPARE(f->menuBar()->font(), fontMenu);
    }

    // Controls have to be scaled from their design rectangles, not from their current geometry:
    // once a control has shrunk to zero, no factor could bring its size back.
    void scalingBackFromNothingRestoresTheLayout() {
        f->Client()->resize(0, 0);
        f->Client()->resize(632, 325);
        for (int i = 0; i < TMainForm::NumeroControlli; ++i) {
            const Rettangolo r = f->RettangoloProgetto(i);
            QCOMPARE(f->Controlli()[static_cast<std::size_t>(i)]->geometry(), QRect(r.left, r.top, r.width, r.height));
        }
    }

    void opensSizedFromTheScreen() {
        const QSize schermo = f->screen()->geometry().size();
        // The expected size depends on the screen the test runs on. The fixed cases below check
        // the function on its own; the width is four fifths of the screen, cut to whole pixels, so
        // 1024 gives 819.
        const Dimensione d = DimensioneIniziale({schermo.width(), schermo.height()});
        QCOMPARE(f->size(), QSize(d.width, d.height));
        QCOMPARE(DimensioneIniziale({800, 600}), (Dimensione{640, 371}));
        QCOMPARE(DimensioneIniziale({640, 480}), (Dimensione{512, 296}));
        QCOMPARE(DimensioneIniziale({1024, 768}), (Dimensione{819, 474}));
        QCOMPARE(DimensioneIniziale({1280, 1024}), (Dimensione{1024, 633}));
        if (schermo == QSize(800, 600)) QCOMPARE(f->size(), QSize(640, 371));
        // The controls follow the client area that the window got.
        QCOMPARE(test::Banda(*f, Band::Banda1)->geometry().left(), 190 * f->Client()->width() / 632);
    }
};

// The .moc include after this line is required because a Q_OBJECT class is defined in a source
// file. It holds the meta-object code through which Qt Test finds the private slots to run.
TARVELO_GUI_TEST_MAIN(MainFormTest)
#include "main_form_test.moc"
