// SPDX-License-Identifier: GPL-2.0-or-later
// The reference windows as the menu opens them: contents, hiding, fonts, and memory of their state.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "application.h"
#include "windows_fixture.h"
#include "classic_fonts.h"
#include "edit.h"
#include "gui_support.h"
#include "series.h"
#include "shape.h"
#include "tabbed_notebook.h"

using namespace tarvelo;

// Drives the secondary windows through menu entries chosen by object name, then checks the live
// widgets held in app: titles, texts, geometry, painted colours, fonts, and the keys and buttons
// that hide them. Slots with several cases are paired with a _data slot, which Qt Test runs first;
// its column names and types have to match the QFETCH lines that read them. Several slots go on
// using a window after it was hidden, so hiding must not destroy it.
class ReferenceWindowsTest : public test::FinestreDiProva {
    Q_OBJECT

private Q_SLOTS:
    void allHiddenAtStart() {
        for (QWidget* w : std::initializer_list<QWidget*>{&app->AboutBox, &app->FrStd, &app->HelpForm, &app->CodCol,
                                                        &app->GNULicFrm}) {
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        }
    }

    void menuShowsItsWindowOnce_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<QString>("titolo");
        QTest::newRow("colour-code table") << "CodiceaColori2" << "CodCol" << "Codice a Colori per Resistori";
        QTest::newRow("help") << "Aiuto2" << "HelpForm" << "Come usare Tarvelo";
        QTest::newRow("about") << "Informazionisu2" << "AboutBox" << "Informazioni su Tarvelo";
        QTest::newRow("licence") << "GNUPublicLicense1" << "GNULicFrm" << "GNU General Public License";
        QTest::newRow("series viewer") << "SerieE12101" << "FrStd" << "Serie E12";
    }

    void menuShowsItsWindowOnce() {
        QFETCH(QString, voce);
        QFETCH(QString, finestra);
        QFETCH(QString, titolo);
        Scegli(voce);
        Scegli(voce);
        QCOMPARE(Visibili(finestra), 1);
        // Found by name among the top-level widgets, a list that also holds hidden ones. If no
        // name matches, w stays null and the check below ends the test before w is used.
        QWidget* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (t->objectName() == finestra) w = t;
        }
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), titolo);
        // Modeless: the main window still answers.
        QTest::mouseClick(test::Banda(app->MainForm, Band::Banda2), Qt::LeftButton);
        QCOMPARE(app->MainForm.Stato().IdxBanda2, 1);
        // Closing hides it; the program goes on and the window can come back.
        QVERIFY(w->close());
        // w is still used after the close, so the window has to survive its own closing.
        QVERIFY(!w->isVisible());
        Scegli(voce);
        QVERIFY(w->isVisible());
    }

    // Escape hides each of them, as its OK button or its close command does;
    // Enter does so where the window has nothing else for it.
    void keysHide_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("finestra");
        QTest::addColumn<int>("tasto");
        const std::pair<const char*, const char*> finestre[] = {{"CodiceaColori2", "CodCol"},
                                                                 {"Aiuto2", "HelpForm"},
                                                                 {"Informazionisu2", "AboutBox"},
                                                                 {"GNUPublicLicense1", "GNULicFrm"},
                                                                 {"SerieE12101", "FrStd"}};
        for (const auto& [voce, finestra] : finestre) {
            // addRow formats its tag as printf does, giving for instance "CodCol, Escape". The key
            // is streamed as an int because a value must have exactly the type declared for its
            // column.
            QTest::addRow("%s, Escape", finestra) << voce << finestra << int(Qt::Key_Escape);
        }
        // Return and the keypad's Enter are separate key codes, so the series viewer is tried with
        // both. The About window's Return is left to enterClosesTheAboutWindow.
        QTest::newRow("CodCol, Enter") << "CodiceaColori2" << "CodCol" << int(Qt::Key_Return);
        QTest::newRow("FrStd, Enter") << "SerieE12101" << "FrStd" << int(Qt::Key_Return);
        QTest::newRow("FrStd, keypad Enter") << "SerieE12101" << "FrStd" << int(Qt::Key_Enter);
    }

    void keysHide() {
        QFETCH(QString, voce);
        QFETCH(QString, finestra);
        QFETCH(int, tasto);
        Scegli(voce);
        QWidget* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (t->objectName() == finestra) w = t;
        }
        QVERIFY(w && w->isVisible());
        // It takes the keyboard as it opens.
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Wherever the focus is inside the window.
        QWidget* dove = w->focusWidget() ? w->focusWidget() : w;
        // The key goes to the widget with the focus, so a child that swallowed it would leave the
        // window open and fail the test. The cast back matters: keyClick also has an overload
        // taking char, which a plain int would select.
        QTest::keyClick(dove, static_cast<Qt::Key>(tasto));
        QVERIFY(!w->isVisible());
        Scegli(voce);
        QVERIFY(w->isVisible());
    }

    // The buttons are found by object name, and the names differ from window to window: Button1,
    // OKButt, OKButton. findChild returns null when name or type does not match.
    void okButtonsHide() {
        Scegli("CodiceaColori2");
        QTest::mouseClick(app->CodCol.findChild<QPushButton*>("Button1"), Qt::LeftButton);
        QVERIFY(!app->CodCol.isVisible());
        Scegli("SerieE3");
        QTest::mouseClick(app->FrStd.findChild<QPushButton*>("OKButt"), Qt::LeftButton);
        QVERIFY(!app->FrStd.isVisible());
        Scegli("Informazionisu2");
        QTest::mouseClick(app->AboutBox.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        QVERIFY(!app->AboutBox.isVisible());
        // And the main window's commands work as before.
        test::Campo(app->MainForm, Edit::Value)->setText(QStringLiteral("4700"));
        QTest::mouseClick(app->MainForm.findChild<QPushButton*>("BVal2Col"), Qt::LeftButton);
        QCOMPARE(test::Campo(app->MainForm, Edit::Value)->text(), QStringLiteral("4.7 KΩ"));
    }

    void colourTableRows_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QColor>("sfondo");
        QTest::addColumn<QColor>("testo");
        QTest::addColumn<QStringList>("celle");
        // The parameters give the values their column types: Qt::black and Qt::white become
        // QColor, the braced texts a QStringList. A Qt::GlobalColor streamed directly would not
        // match the QColor column.
        const auto riga = [](const char* nome, int n, QColor s, QColor t, QStringList c) {
            QTest::newRow(nome) << n << s << t << c;
        };
        // Row 0 is the heading, with a geometry of its own. Rows 1 to 10 are the colours of the
        // digits 0 to 9; gold and silver follow and have no digit.
        riga("heading", 0, QColor(0, 255, 255), Qt::black,
             {"Colore", "Banda 1,2,3", "Moltiplicat.", "Tolleranza", "Coef. Temp."});
        riga("black", 1, QColor(0, 0, 0), Qt::white, {"Nero", "0", "x1", "-", "200 ppm"});
        riga("maroon", 2, QColor(128, 0, 0), Qt::white, {"Marrone", "1", "x10", "1%", "100 ppm"});
        riga("red", 3, QColor(255, 0, 0), Qt::white, {"Rosso", "2", "x100", "2%", "50 ppm"});
        riga("orange", 4, QColor(255, 153, 0), Qt::white, {"Arancione", "3", "x1000", "-", "15 ppm"});
        riga("yellow", 5, QColor(255, 255, 0), Qt::black, {"Giallo", "4", "x10000", "-", "25 ppm"});
        riga("green", 6, QColor(0, 128, 0), Qt::white, {"Verde", "5", "x100000", "0.5%", "-"});
        riga("blue", 7, QColor(0, 0, 255), Qt::white, {"Blu", "6", "x1000000", "0.25%", "10 ppm"});
        riga("purple", 8, QColor(128, 0, 128), Qt::white, {"Viola", "7", "x10000000", "0.1%", "5 ppm"});
        // The multipliers the program draws up to 99 GΩ.
        riga("grey", 9, QColor(128, 128, 128), Qt::white, {"Grigio", "8", "x100000000", "0.05%", "-"});
        riga("white, 1ppm without a blank", 10, QColor(255, 255, 255), Qt::black,
             {"Bianco", "9", "x1000000000", "-", "1ppm"});
        riga("gold", 11, QColor(255, 204, 0), Qt::black, {"Oro", "-", "x0.1", "5%", "-"});
        riga("silver, the platform's", 12, QColor(192, 192, 192), Qt::black, {"Argento", "-", "x0.01", "10%", "-"});
    }

    void colourTableRows() {
        QFETCH(int, riga);
        QFETCH(QColor, sfondo);
        QFETCH(QColor, testo);
        QFETCH(QStringList, celle);
        Scegli("CodiceaColori2");
        QVERIFY(QTest::qWaitForWindowExposed(&app->CodCol));
        // One grab serves the five cells of the row. A label's geometry is used below as image
        // coordinates, which agree while the labels sit directly in the window and one image pixel
        // is one logical pixel.
        const QImage immagine = app->CodCol.grab().toImage();
        const int colonne[] = {5, 100, 195, 290, 385};
        for (int c = 0; c < 5; ++c) {
            // Labels are numbered from 1, five to a row: the red row's third cell is 3 * 5 + 2 +
            // 1, so Label18, and the silver row ends at Label65.
            auto* l = app->CodCol.findChild<QLabel*>(QStringLiteral("Label%1").arg(riga * 5 + c + 1));
            QVERIFY(l);
            QCOMPARE(l->text(), celle[c]);
            // The heading starts at 15 and is 21 high. The colour rows touch each other from 40
            // on, so red, row 3, starts at 40 + 20 * 2 = 80.
            QCOMPARE(l->geometry(), QRect(colonne[c], riga == 0 ? 15 : 40 + 20 * (riga - 1), 91, riga == 0 ? 21 : 20));
            QCOMPARE(l->palette().color(QPalette::WindowText), testo);
            QCOMPARE(l->alignment(), Qt::AlignCenter);
            // The fill as painted, at a corner of the cell where no text is.
            QCOMPARE(immagine.pixelColor(l->geometry().topLeft() + QPoint(1, 1)), sfondo);
        }
        // Thirteen rows of five cells and no other label; the lookups by number would not notice
        // an extra one.
        QCOMPARE(app->CodCol.findChildren<QLabel*>().size(), 5 * 13);
    }

    // Every classic face stands for a family installed from a Debian package;
    // none is left to fontconfig's choice.
    void classicFacesAreInstalledFamilies_data() {
        QTest::addColumn<QString>("faccia");
        QTest::addColumn<QString>("famiglia");
        QTest::newRow("System") << "System" << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Symbol") << "Symbol" << "Liberation Serif";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("Comic Sans MS") << "Comic Sans MS" << "Comic Neue";
        QTest::newRow("Arial Rounded MT Bold") << "Arial Rounded MT Bold" << "Quicksand";
        QTest::newRow("Poster Bodoni ATT") << "Poster Bodoni ATT" << "GFS BodoniClassic";
    }

    void classicFacesAreInstalledFamilies() {
        QFETCH(QString, faccia);
        QFETCH(QString, famiglia);
        const std::string nome = faccia.toStdString();
        // Checked in steps, so that a failure tells its cause: the name the mapping gives, whether
        // that family is installed, then what Qt really picks.
        QCOMPARE(FamigliaInstallata(nome), famiglia);
        QVERIFY(QFontDatabase::families().contains(famiglia));
        // QFontInfo describes the font that was matched, not the one requested, so a silent
        // substitution shows up here.
        const QFontInfo reale(FontClassico(nome, 20));
        QCOMPARE(reale.family(), famiglia);
        // Works in both directions: Courier New must be monospaced, the other eight faces must not
        // be.
        QCOMPARE(reale.fixedPitch(), faccia == QLatin1String("Courier New"));
        // The menus and message boxes are never drawn in a monospaced face.
        FontApplicazioneProporzionale();
        QVERIFY(!QFontInfo(QApplication::font()).fixedPitch());
    }

    // At the design size every caption fits its control, in every window.
    void everyTextFitsItsControl() {
        for (const char* voce : {"CodiceaColori2", "Informazionisu2", "SerieE12101", "Aiuto2"}) Scegli(voce);
        app->MainForm.Client()->resize(632, 325);
        QList<QWidget*> finestre{&app->MainForm, &app->AboutBox, &app->CodCol, &app->FrStd, &app->HelpForm};
        for (QWidget* w : finestre) {
            for (const QLabel* l : w->findChildren<QLabel*>()) {
                // Empty labels have nothing to fit, wrapped ones may exceed the width on one line,
                // and hidden ones are not seen. isVisibleTo(w) looks at hiding inside w, whether
                // or not w itself is on screen.
                if (l->text().isEmpty() || l->wordWrap() || !l->isVisibleTo(w)) continue;
                const int largo = QFontMetrics(l->font()).horizontalAdvance(l->text());
                QVERIFY2(largo <= l->contentsRect().width(),
                         qPrintable(QStringLiteral("%1/%2: \"%3\" is %4 wide in %5").arg(w->objectName(), l->objectName(),
                                                                                      l->text()).arg(largo).arg(l->contentsRect().width())));
            }
            for (const QPushButton* b : w->findChildren<QPushButton*>()) {
                // iconSize() has a default from the style even when a button has no icon, so a
                // plain button must fit its caption with that much room to spare.
                const int largo = QFontMetrics(b->font()).horizontalAdvance(b->text()) + b->iconSize().width();
                QVERIFY2(largo <= b->width(), qPrintable(w->objectName() + QLatin1Char('/') + b->objectName()));
            }
        }
    }

    void helpAndLicenceCannotBeEdited() {
        Scegli("Aiuto2");
        Scegli("GNUPublicLicense1");
        QList<QPlainTextEdit*> memo = app->HelpForm.findChildren<QPlainTextEdit*>();
        // The count guards the loop: a memo no longer found would otherwise drop out of the checks
        // unnoticed.
        QCOMPARE(memo.size(), 9);
        memo << app->GNULicFrm.Testo();
        for (QPlainTextEdit* m : memo) {
            QVERIFY(m->isReadOnly());
            // With an empty memo, Delete and Backspace would have nothing to remove and would
            // prove nothing.
            QVERIFY2(!m->toPlainText().isEmpty(), qPrintable(m->objectName()));
            const QString prima = m->toPlainText();
            m->setFocus();
            QTest::keyClicks(m, QStringLiteral("abc"));
            QTest::keyClick(m, Qt::Key_Delete);
            QTest::keyClick(m, Qt::Key_Backspace);
            QCOMPARE(m->toPlainText(), prima);
        }
    }

    void licenceIsCopyingLineForLine() {
        QFile copying(QStringLiteral(TARVELO_SOURCE_DIR "/COPYING"));
        QVERIFY(copying.open(QIODevice::ReadOnly));
        const QStringList attese = Righe(QString::fromUtf8(copying.readAll()));
        const QStringList mostrate = Righe(app->GNULicFrm.Testo()->toPlainText());
        // QCOMPARE returns from the slot on failure, so with equal counts established the loop
        // cannot index past the end of mostrate. Going line by line makes a failure show the two
        // lines that differ.
        QCOMPARE(mostrate.size(), attese.size());
        for (int i = 0; i < attese.size(); ++i) QCOMPARE(mostrate[i], attese[i]);
        QVERIFY(mostrate.first().contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
        // Looks at the file and not at the window: two matching texts alone would not show which
        // licence they hold.
        QVERIFY(attese.join(' ').contains(QStringLiteral("Version 2, June 1991")));
        QCOMPARE(app->GNULicFrm.Testo()->font().family(), QStringLiteral("Liberation Mono"));
    }

    void enterClosesTheAboutWindow() {
        Scegli("Informazionisu2");
        app->AboutBox.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&app->AboutBox));
        auto* ok = app->AboutBox.findChild<QPushButton*>("OKButton");
        // Focus arrives through the event loop after activation, so the comparison is retried
        // until it holds or times out.
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        QVERIFY(ok->isDefault());
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(!app->AboutBox.isVisible());
        QCOMPARE(app->AboutBox.findChild<QLabel*>("Calc1")->text(), QStringLiteral("Calcolatrice per codice a colori"));
        QVERIFY(app->AboutBox.findChild<QLabel*>("vers")->text().endsWith(QStringLiteral(" - Versione 1.4")));
        QCOMPARE(app->AboutBox.size(), QSize(399, 255));
    }

    // The entries' object names do not follow the series: Serie1 is E192. Nor do the indices for
    // SerieToll: E3 and E6 have 8 and 9, while E12 to E192 have 0 to 4.
    void seriesViewer_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<int>("idxToll");
        QTest::newRow("E3") << "SerieE3" << "Serie E3" << 8;
        QTest::newRow("E6") << "SerieE6" << "Serie E6" << 9;
        QTest::newRow("E12") << "SerieE12101" << "Serie E12" << 0;
        QTest::newRow("E24") << "SerieE2451" << "Serie E24" << 1;
        QTest::newRow("E48") << "SerieE481" << "Serie E48" << 2;
        QTest::newRow("E96") << "SerieE9621" << "Serie E96" << 3;
        QTest::newRow("E192") << "Serie1" << "Serie E192" << 4;
    }

    void seriesViewer() {
        QFETCH(QString, voce);
        QFETCH(QString, titolo);
        QFETCH(int, idxToll);
        Scegli("SerieE6");  // a second choice replaces the first
        Scegli(voce);
        auto* lista = app->FrStd.findChild<QListWidget*>("Std");
        const auto tab = SerieToll(idxToll);
        // The same list widget is refilled for the new series, so rows left over from E6 would
        // make the count too high. In the E6 row the entry is chosen twice, which must not double
        // the list.
        QCOMPARE(lista->count(), static_cast<int>(tab.size()));
        for (int i = 0; i < lista->count(); ++i) {
            QCOMPARE(lista->item(i)->text(), QString::number(tab[static_cast<std::size_t>(i)]));
            QCOMPARE(lista->item(i)->sizeHint().height(), TFrStd::AltezzaRiga);
        }
        QCOMPARE(app->FrStd.windowTitle(), titolo);
        QCOMPARE(Visibili("FrStd"), 1);
        // A character height of 33 pixels, as every window's fonts are given.
        const QFontInfo carattere(lista->font());
        QCOMPARE(carattere.pixelSize(), 33);
        QVERIFY(carattere.bold());
    }
};

// The class is defined in a .cpp file, so moc's output for it has to be included here, after the
// definition it refers to.
TARVELO_GUI_TEST_MAIN(ReferenceWindowsTest)
#include "reference_windows_test.moc"
