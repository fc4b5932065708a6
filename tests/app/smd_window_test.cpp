// SPDX-License-Identifier: GPL-2.0-or-later
// The SMD code window: both conversions, refusals in the window, the keyboard, and the link to the drawn resistor.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "edit.h"
#include "shape.h"
#include "windows_fixture.h"

using namespace tarvelo;

// Drives the window as a user would, with simulated keys and clicks on its real widgets, and reads
// back label text, button states and accessibility text. A typical test opens the window with
// Apri, fills an edit with Scrivi and converts with Enter or a button, then checks the result
// label, the refusal label and whether BMostra is enabled. A conversion fills either the result or
// the refusal, so tests check both. The link to the drawn resistor is checked through
// app->MainForm, and messaggi shows whether a message box appeared.
class SmdWindowTest : public test::FinestreDiProva {
    Q_OBJECT

    QLineEdit* Edit(const char* nome) { return app->FrSMD.findChild<QLineEdit*>(QLatin1String(nome)); }
    // Looked up by object name at each call. findChild gives null when no button has that name,
    // and callers mostly dereference at once, so the names used here must follow the window's.
    QPushButton* Pulsante(const char* nome) { return app->FrSMD.findChild<QPushButton*>(QLatin1String(nome)); }
    QLabel* Etichetta(const char* nome) { return app->FrSMD.findChild<QLabel*>(QLatin1String(nome)); }
    QString Risultato() { return Etichetta("LRisultato")->text(); }
    QString Rifiuto() { return Etichetta("LRifiuto")->text(); }

    // Opens the window from its menu, with the keyboard in it.
    void Apri() {
        Scegli("CodiceSMD1");
        QVERIFY(app->FrSMD.isVisible());
        // Focus checks need this wait: QApplication::focusWidget() answers only for the active
        // window, and activation may arrive after the window is shown.
        QVERIFY(QTest::qWaitForWindowActive(&app->FrSMD));
    }
    // Types into an edit as a user would, replacing what it held.
    static void Scrivi(QLineEdit* e, const QString& testo) { test::Digita(e, testo); }

private Q_SLOTS:
    void hiddenAtStartShownOnceByItsMenu() {
        QVERIFY(!app->FrSMD.isVisible());
        QCOMPARE(app->FrSMD.objectName(), QStringLiteral("FrSMD"));
        Apri();
        Scegli("CodiceSMD1");
        // The menu was chosen twice, so a count of 1 shows that the second choice brought no
        // second window.
        QCOMPARE(Visibili(QStringLiteral("FrSMD")), 1);
        QCOMPARE(app->FrSMD.windowTitle(), QStringLiteral("Codice SMD"));
        // Modeless: the main window still answers.
        QTest::mouseClick(test::Banda(app->MainForm, Band::Banda2), Qt::LeftButton);
        QCOMPARE(app->MainForm.Stato().IdxBanda2, 1);
    }

    void controlsAsNamed() {
        Apri();
        QCOMPARE(Pulsante("BCod2Val")->text(), QStringLiteral("Codice => Valore"));
        QCOMPARE(Pulsante("BVal2Cod")->text(), QStringLiteral("Valore => Codice"));
        QCOMPARE(Pulsante("BDalResistore")->text(), QStringLiteral("Dal resistore"));
        QCOMPARE(Pulsante("BMostra")->text(), QStringLiteral("Mostra sul resistore"));
        QVERIFY(Edit("EdCodice") && Edit("EdValore"));
        // By default a QLabel guesses whether its text is markup; as plain text the result is
        // shown literally.
        QCOMPARE(Etichetta("LRisultato")->textFormat(), Qt::PlainText);
        QCOMPARE(Rifiuto(), QString());
        // Nothing read yet, so nothing to show on the resistor.
        QVERIFY(!Pulsante("BMostra")->isEnabled());
        // Announced by the captions over the edits, the buttons by theirs.
        QCOMPARE(Edit("EdCodice")->accessibleName(), QStringLiteral("Codice SMD"));
        QCOMPARE(Edit("EdValore")->accessibleName(), QStringLiteral("Valore"));
        for (const char* b : {"BCod2Val", "BVal2Cod", "BDalResistore", "BMostra"}) {
            QCOMPARE(Pulsante(b)->accessibleName(), Pulsante(b)->text());
        }
        // QLineEdit cuts text at its maximum length, so samples used in these tests must fit:
        // "4.99 KΩ", taken from the resistor further down, has 7 characters.
        QCOMPARE(Edit("EdCodice")->maxLength(), 8);
        QCOMPARE(Edit("EdValore")->maxLength(), 9);
    }

    void codeToValue_data() {
        QTest::addColumn<QString>("codice");
        QTest::addColumn<bool>("invio");  // Enter in the edit, else the button
        QTest::addColumn<QString>("risultato");
        QTest::addColumn<bool>("mostrabile");
        // The last digit counts zeros: 10 followed by three of them is 10000 Ω.
        QTest::newRow("three digits, Enter")
            << "103" << true << "10 KΩ\nCodice a tre cifre: 10 × 1000\nTolleranza: 5%" << true;
        // The leading space and the lower case are deliberate: the code is still read as 4.7, and
        // the edit must keep both as typed.
        QTest::newRow("R in lower case, button")
            << " 4r7" << false << "4.7 Ω\nCodice a tre cifre, la R è la virgola\nTolleranza: 5%" << true;
        // Two digits and a letter could also be taken for 47 Ω with R as the decimal point. The
        // EIA-96 reading wins: 47 stands for 301, and 301 × 0.01 is 3.01 Ω.
        QTest::newRow("47R is EIA-96") << "47R" << true << "3.01 Ω\nCodice EIA-96: 47 è 301, R è × 0.01\nTolleranza: 1%"
                                       << true;
        // A code can be read without a refusal and still leave BMostra disabled, which is why
        // mostrabile is a column of its own.
        QTest::newRow("jumper cannot be drawn") << "000" << true << "0 Ω\nPonticello\nTolleranza: nessuna" << false;
    }

    void codeToValue() {
        QFETCH(QString, codice);
        QFETCH(bool, invio);
        QFETCH(QString, risultato);
        QFETCH(bool, mostrabile);
        Apri();
        Scrivi(Edit("EdCodice"), codice);
        if (invio) {
            QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        } else {
            QTest::mouseClick(Pulsante("BCod2Val"), Qt::LeftButton);
        }
        QCOMPARE(Risultato(), risultato);
        QCOMPARE(Rifiuto(), QString());
        QCOMPARE(Pulsante("BMostra")->isEnabled(), mostrabile);
        QCOMPARE(Edit("EdCodice")->text(), codice);
    }

    // Said in the window and to assistive technology, never in a message box;
    // the edit keeps what was typed, and the next good code clears it all.
    void refusedCodeInOneLine() {
        Apri();
        // A good code comes first so that there is a result and an enabled BMostra for the refusal
        // to clear; otherwise the later checks would pass on a window that had never converted
        // anything.
        Scrivi(Edit("EdCodice"), QStringLiteral("103"));
        QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        QVERIFY(Pulsante("BMostra")->isEnabled());
        // 01 is a valid EIA-96 number, as 01C below shows, so the letter alone is refused. The
        // message names it in upper case while the edit keeps the lower case.
        Scrivi(Edit("EdCodice"), QStringLiteral("01q"));
        QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        const QString perche =
            QStringLiteral("La lettera Q non è un moltiplicatore EIA-96: Z, Y o R, X o S, A, B o H, C, D, E, F");
        QCOMPARE(Rifiuto(), perche);
        QCOMPARE(Edit("EdCodice")->accessibleDescription(), perche);
        QCOMPARE(Edit("EdCodice")->text(), QStringLiteral("01q"));
        QCOMPARE(Risultato(), QString());
        QVERIFY(!Pulsante("BMostra")->isEnabled());
        QCOMPARE(messaggi->Numero(), 0);
        // One line, whole, in the window's width.
        QVERIFY(!Etichetta("LRifiuto")->wordWrap());
        // Measured in the label's own font, so a longer message, a larger font or a narrower
        // window can each break this.
        QVERIFY(Etichetta("LRifiuto")->fontMetrics().horizontalAdvance(perche) <=
                Etichetta("LRifiuto")->contentsRect().width());

        Scrivi(Edit("EdCodice"), QStringLiteral("01C"));
        QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        QCOMPARE(Rifiuto(), QString());
        // The description holds the refusal while it stands and goes back to the tooltip
        // afterwards.
        QCOMPARE(Edit("EdCodice")->accessibleDescription(), Edit("EdCodice")->toolTip());
        QVERIFY(Pulsante("BMostra")->isEnabled());
    }

    void valueToCodes_data() {
        QTest::addColumn<QString>("valore");
        QTest::addColumn<QString>("risultato");
        QTest::addColumn<QString>("rifiuto");
        // One code may be impossible while the others exist; that is told on its own line of the
        // result, not as a refusal. 49.9k is 499 × 100, hence 4992, and 68C where 68 stands for
        // 499.
        QTest::newRow("an E96 value, exactly")
            << "49.9k"
            << "Tre cifre (5%): 49.9 kΩ ha tre cifre significative: il codice a tre cifre ne ha due\n"
               "Quattro cifre (1%): 4992\nEIA-96 (1%): 68C"
            << "";
        // 4700 is 47 × 100, giving 472, and 470 × 10, giving 4701. It has no EIA-96 code because
        // 470 is not an E96 value.
        QTest::newRow("with the ohm sign") << "4.7 KΩ"
                                           << "Tre cifre (5%): 472\nQuattro cifre (1%): 4701\n"
                                              "EIA-96 (1%): 4.7 kΩ non è un valore della serie E96"
                                           << "";
        QTest::newRow("unreadable") << "4,7,1"
                                    << ""
                                    << "Scrivi un numero di ohm, per esempio 4700, 4.7K, 4K7, 0,47 o 470R.";
    }

    void valueToCodes() {
        QFETCH(QString, valore);
        QFETCH(QString, risultato);
        QFETCH(QString, rifiuto);
        Apri();
        Scrivi(Edit("EdValore"), valore);
        // Key_Enter is the keypad's key; the code tests send Key_Return, so both keys are covered.
        QTest::keyClick(Edit("EdValore"), Qt::Key_Enter);
        QCOMPARE(Risultato(), risultato);
        QCOMPARE(Rifiuto(), rifiuto);
        QCOMPARE(Edit("EdValore")->accessibleDescription(), rifiuto.isEmpty() ? Edit("EdValore")->toolTip() : rifiuto);
        QCOMPARE(Edit("EdValore")->text(), valore);
        // Writing the codes of a value does not enable BMostra, even when the conversion succeeds.
        QVERIFY(!Pulsante("BMostra")->isEnabled());
        QCOMPARE(messaggi->Numero(), 0);
    }

    // "Dal resistore" takes what Value shows, with the ohm sign, and writes its codes.
    void valueFromTheResistor() {
        Apri();
        test::Digita(test::Campo(app->MainForm, tarvelo::Edit::Toll), QStringLiteral("1%"));
        test::Digita(test::Campo(app->MainForm, tarvelo::Edit::Value), QStringLiteral("4K99"));
        // Value still holds the text as typed, so 4K99 is copied unchanged. Once BVal2Col has
        // rewritten it in the main window, the second click copies 4.99 KΩ.
        QTest::mouseClick(Pulsante("BDalResistore"), Qt::LeftButton);
        QCOMPARE(Edit("EdValore")->text(), QStringLiteral("4K99"));
        QTest::mouseClick(app->MainForm.findChild<QPushButton*>("BVal2Col"), Qt::LeftButton);
        QCOMPARE(test::Campo(app->MainForm, tarvelo::Edit::Value)->text(), QStringLiteral("4.99 KΩ"));
        QTest::mouseClick(Pulsante("BDalResistore"), Qt::LeftButton);
        QCOMPARE(Edit("EdValore")->text(), QStringLiteral("4.99 KΩ"));
        // 4990 is 499 × 10: 68 stands for 499, and B and H are two letters for the same
        // multiplier.
        QCOMPARE(Righe(Risultato()).last(), QStringLiteral("EIA-96 (1%): 68B (o 68H)"));
    }

    // "Mostra sul resistore" converts in the main window as "Valore => Colori" does.
    void showOnTheResistor() {
        Apri();
        Scrivi(Edit("EdCodice"), QStringLiteral("4992"));
        QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        QTest::mouseClick(Pulsante("BMostra"), Qt::LeftButton);
        // 4992 reads as 499 × 100, or 49900 Ω, and a four-digit code brings the 1% tolerance with
        // it.
        QCOMPARE(test::Campo(app->MainForm, tarvelo::Edit::Value)->text(), QStringLiteral("49.9 KΩ"));
        QCOMPARE(test::Campo(app->MainForm, tarvelo::Edit::Toll)->text(), QStringLiteral("1%"));
        const auto bande = test::Aspetti(app->MainForm);
        // Colours keep red in the lowest byte and green in the next, so 0x0000FFFF is yellow, the
        // digit 4.
        QCOMPARE(bande[0].fill, 0x0000FFFFu);  // yellow
        QCOMPARE(bande[3].fill, 0x000000FFu);  // red, x100
        QCOMPARE(app->MainForm.Stato().IdxBanda5, 3);
        QCOMPARE(messaggi->Numero(), 0);
        QVERIFY(app->FrSMD.isActiveWindow());
    }

    // A refusal of the main window is its own message box; the window comes back after it.
    void showOnTheResistorRefusedThere() {
        Apri();
        // R stands for the decimal point, so this is 0.05 Ω: readable here, which enables BMostra,
        // but refused by the main window.
        Scrivi(Edit("EdCodice"), QStringLiteral("R05"));
        QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        QVERIFY(Pulsante("BMostra")->isEnabled());
        QTest::mouseClick(Pulsante("BMostra"), Qt::LeftButton);
        const auto visti = messaggi->Prendi();
        QCOMPARE(visti.size(), 1);
        QCOMPARE(visti[0].titolo, QStringLiteral("Errore!"));
        QCOMPARE(visti[0].testo, QStringLiteral("Valore non valido!"));
        QCOMPARE(visti[0].icona, QMessageBox::Critical);
        QCOMPARE(test::Campo(app->MainForm, tarvelo::Edit::Value)->text(), QString());
        // Activation returns through the event loop after the message box has closed, so this
        // retries instead of checking once.
        QTRY_VERIFY(app->FrSMD.isActiveWindow());
        // The window itself refused nothing.
        QCOMPARE(Rifiuto(), QString());
    }

    void escapeAndCloseHideAndKeepTheState() {
        Apri();
        Scrivi(Edit("EdCodice"), QStringLiteral("68X"));
        QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        // Typed but not converted, so the result still belongs to 68X and the pending text must
        // survive hiding too.
        Scrivi(Edit("EdValore"), QStringLiteral("1M"));
        const QString risultato = Risultato();
        QTest::keyClick(Edit("EdValore"), Qt::Key_Escape);
        QVERIFY(!app->FrSMD.isVisible());
        Apri();
        QCOMPARE(Edit("EdCodice")->text(), QStringLiteral("68X"));
        QCOMPARE(Edit("EdValore")->text(), QStringLiteral("1M"));
        QCOMPARE(Risultato(), risultato);
        QVERIFY(Pulsante("BMostra")->isEnabled());
        QVERIFY(app->FrSMD.close());
        QVERIFY(!app->FrSMD.isVisible());
        // Closing it never ends the program.
        QVERIFY(app->MainForm.isVisible());
        Apri();
        QCOMPARE(Edit("EdCodice")->text(), QStringLiteral("68X"));
    }

    // Tab goes through every control in reading order; Alt and the captions' letters reach the edits.
    void keyboardPath() {
        Apri();
        // BMostra must be enabled first, since Tab skips disabled buttons and the path would be
        // one stop short.
        Scrivi(Edit("EdCodice"), QStringLiteral("103"));
        QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), Edit("EdCodice"));
        QStringList visti;
        // Six other stops, then the seventh press returns to EdCodice, which proves that the path
        // closes. The result label is one of the stops.
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visti << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visti, (QStringList{"BCod2Val", "BMostra", "EdValore", "BVal2Cod", "BDalResistore", "LRisultato",
                                     "EdCodice"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Edit("EdValore"));
        QTest::keyClicks(Edit("EdValore"), QStringLiteral("1"));
        // Enter on a focused button presses it.
        Pulsante("BVal2Cod")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Pulsante("BVal2Cod"), Qt::Key_Return);
        // 1 Ω needs R as the decimal point to fill three characters: 1R0.
        QCOMPARE(Righe(Risultato()).first(), QStringLiteral("Tre cifre (5%): 1R0"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Edit("EdCodice"));
    }

    // A screen reader reads the result and the refusal themselves.
    void resultAndRefusalForAssistiveTechnology() {
        Apri();
        Scrivi(Edit("EdCodice"), QStringLiteral("01C"));
        QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        // Asks the accessibility interface, as a screen reader does, instead of reading the
        // widget's own properties.
        const auto nome = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
        QCOMPARE(nome(Etichetta("LRisultato")), Risultato());
        // C is a valid letter here, so the refusal comes from the number, which lies above 96.
        Scrivi(Edit("EdCodice"), QStringLiteral("99C"));
        QTest::keyClick(Edit("EdCodice"), Qt::Key_Return);
        QCOMPARE(nome(Etichetta("LRifiuto")), QStringLiteral("EIA-96 va da 01 a 96"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Edit("EdCodice"))->text(QAccessible::Description),
                 QStringLiteral("EIA-96 va da 01 a 96"));
    }
};

TARVELO_GUI_TEST_MAIN(SmdWindowTest)
#include "smd_window_test.moc"
