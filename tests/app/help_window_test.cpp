// SPDX-License-Identifier: GPL-2.0-or-later
// The help window: its pages, its tabs from the keyboard and for assistive technology.
#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "tabbed_notebook.h"
#include "windows_fixture.h"

using namespace tarvelo;

// Drives the help window through its TabbedNotebook, opened by the menu command "Aiuto2" in all
// tests but the F1 one. Several tests need it to start on "File", and the chosen page outlives
// closing the window, so they depend on a window where no other page has been chosen yet.
class HelpWindowTest : public test::FinestreDiProva {
    Q_OBJECT

private Q_SLOTS:
    // Checks the first page and the order of all nine titles, then picks another tab with the
    // mouse, closes the window and opens it again from the menu to see that the choice was kept.
    void helpOpensOnFileThenOnThePageLastChosen() {
        Scegli("Aiuto2");
        TabbedNotebook* n = app->HelpForm.Notebook();
        QCOMPARE(n->Titolo(n->Pagina()), QStringLiteral("File"));
        QStringList titoli;
        for (int i = 0; i < n->NumeroPagine(); ++i) titoli << n->Titolo(i);
        QCOMPARE(titoli, (QStringList{"Colori => Valore", "Valore => Colori", "Valore Precedente", "Valore Successivo",
                                      "File", "Standard", "Strumenti", "Opzioni", "Aiuto"}));
        // The tab is clicked at its place on screen, so the window has to be shown and laid out
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(&app->HelpForm));
        const int opzioni = static_cast<int>(titoli.indexOf("Opzioni"));
        // The rectangle is in the notebook's coordinates, while the click goes to the child widget
        // found at that point, so the point is mapped into that child before use.
        const QPoint dove = n->RettangoloScheda(opzioni).center();
        QWidget* riga = n->childAt(dove);
        QTest::mouseClick(riga, Qt::LeftButton, {}, riga->mapFrom(n, dove));
        QCOMPARE(n->Pagina(), opzioni);
        app->HelpForm.close();
        Scegli("Aiuto2");
        QCOMPARE(n->Titolo(n->Pagina()), QStringLiteral("Opzioni"));
        const auto* memo = qobject_cast<QPlainTextEdit*>(n->Contenuto(opzioni));
        // Object names do not follow page numbers: page 7 holds Memo4.
        QCOMPARE(memo->objectName(), QStringLiteral("Memo4"));
        QVERIFY(memo->toPlainText().contains(QStringLiteral("Ricalcolo automatico del valore")));
    }

    // Every menu item is named as the menu writes it, on the page of its menu.
    void helpNamesTheMenuItemsAsWritten() {
        Scegli("Aiuto2");
        TabbedNotebook* n = app->HelpForm.Notebook();
        // Gives an empty string when no page has that title, which the caller reports as a
        // failure.
        const auto pagina = [n](const QString& titolo) {
            for (int i = 0; i < n->NumeroPagine(); ++i) {
                if (n->Titolo(i) == titolo) return qobject_cast<QPlainTextEdit*>(n->Contenuto(i))->toPlainText();
            }
            return QString();
        };
        // Drops the mnemonic mark, so "&File" becomes "File". The text is taken by value because
        // remove() changes it in place.
        const auto senzaTasto = [](QString t) { return t.remove(QLatin1Char('&')); };
        const QList<QAction*> menu = app->MainForm.menuBar()->actions();
        // Without this an empty menu bar would skip the loop and pass.
        QVERIFY(!menu.isEmpty());
        for (QAction* m : menu) {
            const QString titolo = senzaTasto(m->text());
            const QString testo = pagina(titolo);
            QVERIFY2(!testo.isEmpty(), qPrintable(titolo));
            // The quotes are part of the match, so the bare word in running text does not count.
            QVERIFY2(testo.contains(QLatin1Char('"') + titolo + QLatin1Char('"')), qPrintable(titolo));
            QList<QAction*> voci = m->menu()->actions();
            // The size is read again on each pass because the list grows: a submenu's items are
            // appended and checked in turn, at any depth. An index stays valid through that
            // growth, where an iterator might not.
            for (int i = 0; i < voci.size(); ++i) {
                if (voci[i]->menu()) voci += voci[i]->menu()->actions();
                if (voci[i]->isSeparator()) continue;
                const QString voce = senzaTasto(voci[i]->text());
                QVERIFY2(testo.contains(QLatin1Char('"') + voce + QLatin1Char('"')), qPrintable(titolo + " / " + voce));
            }
        }
        // Goes over every page, whether or not a menu shares its title.
        for (int i = 0; i < n->NumeroPagine(); ++i) {
            const QString testo = qobject_cast<QPlainTextEdit*>(n->Contenuto(i))->toPlainText();
            QVERIFY2(!testo.contains(QStringLiteral("decenni")), qPrintable(n->Titolo(i)));
        }
    }

    // The tabs from the keyboard: on the focused row, and from anywhere in the window.
    void helpTabsByKeys_data() {
        QTest::addColumn<bool>("suSchede");  // the keys go to the tabs, else to the open page
        QTest::addColumn<int>("tasto");
        // Key and modifiers travel as plain int, and the test casts them back. QFETCH needs the
        // same names and types as these columns.
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<QString>("dopo");   // from "File"
        // "File" is page 4 of 0 to 8, so one step left is "Valore Successivo" (3) and one step
        // right is "Standard" (5).
        QTest::newRow("Left") << true << int(Qt::Key_Left) << 0 << "Valore Successivo";
        QTest::newRow("Right") << true << int(Qt::Key_Right) << 0 << "Standard";
        QTest::newRow("Home") << true << int(Qt::Key_Home) << 0 << "Colori => Valore";
        QTest::newRow("End") << true << int(Qt::Key_End) << 0 << "Aiuto";
        QTest::newRow("Ctrl+Tab") << false << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "Standard";
        // Qt reports Tab with Shift as Key_Backtab, so the row sends that key.
        QTest::newRow("Ctrl+Shift+Tab") << false << int(Qt::Key_Backtab)
                                        << int(Qt::ControlModifier | Qt::ShiftModifier) << "Valore Successivo";
        QTest::newRow("Ctrl+PageDown") << false << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << "Standard";
        QTest::newRow("Ctrl+PageUp") << false << int(Qt::Key_PageUp) << int(Qt::ControlModifier)
                                     << "Valore Successivo";
    }

    void helpTabsByKeys() {
        QFETCH(bool, suSchede);
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QFETCH(QString, dopo);
        Scegli("Aiuto2");
        // Focus is only reported for the active window, and the checks below compare
        // focusWidget().
        QVERIFY(QTest::qWaitForWindowActive(&app->HelpForm));
        TabbedNotebook* n = app->HelpForm.Notebook();
        // The expected titles in the rows hold only when starting from this page.
        QCOMPARE(n->Titolo(n->Pagina()), QStringLiteral("File"));
        QWidget* dove = suSchede ? n->RigaCorrente() : n->Contenuto(n->Pagina());
        dove->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), dove);
        QTest::keyClick(dove, static_cast<Qt::Key>(tasto), Qt::KeyboardModifiers(modificatori));
        // RigaCorrente() is asked again after the key, since the new page's tab may sit in another
        // row.
        QCOMPARE(n->Titolo(n->Pagina()), dopo);
        // On the tabs the keyboard follows the open page, even into another row.
        if (suSchede) QCOMPARE(QApplication::focusWidget(), n->RigaCorrente());
    }

    void helpTabsWrapRound() {
        Scegli("Aiuto2");
        QVERIFY(QTest::qWaitForWindowActive(&app->HelpForm));
        TabbedNotebook* n = app->HelpForm.Notebook();
        // Starts on the last page, 8: Ctrl+Tab must lead to 0, and Ctrl+PageUp from there back to
        // 8. Each key is sent to the page open at that moment.
        n->ImpostaPagina(n->NumeroPagine() - 1);
        QTest::keyClick(n->Contenuto(n->Pagina()), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(n->Pagina(), 0);
        QTest::keyClick(n->Contenuto(n->Pagina()), Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(n->Pagina(), n->NumeroPagine() - 1);
    }

    // What a screen reader finds: page tab lists of page tabs, the open one selected.
    void helpTabsForAssistiveTechnology() {
        Scegli("Aiuto2");
        TabbedNotebook* n = app->HelpForm.Notebook();
        QStringList schede;
        QStringList scelte;
        QList<QAccessibleInterface*> daVedere{QAccessible::queryAccessibleInterface(&app->HelpForm)};
        // Walks the accessible tree breadth first: the front item is taken, its children join the
        // end. Each child must exist and report the index it was found at.
        while (!daVedere.isEmpty()) {
            QAccessibleInterface* i = daVedere.takeFirst();
            for (int c = 0; c < i->childCount(); ++c) {
                QAccessibleInterface* figlio = i->child(c);
                QVERIFY(figlio);
                QCOMPARE(i->indexOfChild(figlio), c);
                daVedere << figlio;
            }
            if (i->role() == QAccessible::PageTab) {
                QCOMPARE(i->parent()->role(), QAccessible::PageTabList);
                schede << i->text(QAccessible::Name);
                if (i->state().selected) scelte << i->text(QAccessible::Name);
            }
        }
        // Nine tabs found and nine distinct titles all present together mean that each page has
        // exactly one tab, with none repeated.
        QCOMPARE(schede.size(), n->NumeroPagine());
        QCOMPARE(schede.size(), 9);
        for (int p = 0; p < n->NumeroPagine(); ++p) QVERIFY(schede.contains(n->Titolo(p)));
        QCOMPARE(scelte, QStringList{"File"});
        // Pressing a tab opens its page.
        QAccessibleInterface* riga = QAccessible::queryAccessibleInterface(n->RigaCorrente());
        // The first tab of the current row, whichever page that is, so the result is compared with
        // the tab's own name and not a fixed title.
        QAccessibleInterface* prima = riga->child(0);
        prima->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(n->Titolo(n->Pagina()), prima->text(QAccessible::Name));
        // The state is fetched anew, to show that the selection moved along with the page.
        QVERIFY(prima->state().selected);
        // Each page is named after its tab.
        QCOMPARE(QAccessible::queryAccessibleInterface(n->Contenuto(7))->text(QAccessible::Name), QStringLiteral("Opzioni"));
    }

    // The key goes to the main window, not through the menu command the other tests use.
    void f1OpensTheHelp() {
        QTest::keyClick(&app->MainForm, Qt::Key_F1);
        QVERIFY(app->HelpForm.isVisible());
    }
};

// Supplies main, which sets the platform before building QApplication, as Qt reads it at that
// point.
TARVELO_GUI_TEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
