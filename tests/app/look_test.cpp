// SPDX-License-Identifier: GPL-2.0-or-later
// The main window as it opens, what it tells assistive technology, and presses on its bands.
#include <QAccessible>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QScreen>

#include "colour_tables.h"
#include "examples.h"
#include "main_form_fixture.h"
#include "qt_translation.h"

using namespace tarvelo;
using namespace tarvelo::test;

// Checks the main window against its design, then changes its bands and compares three things: the
// state behind them, the texts of the edits and the pixels really painted. The fixture supplies
// the window as f, with short ways to its edits, buttons and actions. Expected values count from
// the opening state, 1.0 Ω at 20% with automatic recalculation off, so a test that needs the
// option on triggers it first. Colours are read from renderings, because a band can hold the right
// look and still be painted wrongly.
class LookTest : public FinestraDiProva {
    Q_OBJECT

private Q_SLOTS:
    // Qt's own texts speak Italian where its translation is installed.
    void qtOwnTextsInItalian() {
        // A missing file skips the test, while a file that is there but does not load fails it.
        const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm");
        if (!QFileInfo::exists(file)) QSKIP("Qt's Italian translation is not installed");
        QVERIFY(CaricaTraduzioneQt());
        // The menu's texts are translated as it is built, so the translation has to be loaded
        // before this. The caller owns the menu, hence the unique_ptr.
        const std::unique_ptr<QMenu> menu(Value()->createStandardContextMenu());
        QStringList voci;
        for (const QAction* a : menu->actions()) {
            // An action's text can carry its shortcut after a tab and a mnemonic mark:
            // "&Undo\tCtrl+Z" is reduced to "Undo".
            if (!a->isSeparator()) voci << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
        }
        QCOMPARE(voci.mid(0, 5), (QStringList{"Annulla", "Rifai", "Taglia", "Copia", "Incolla"}));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    }

    void opensAsDesigned() {
        QCOMPARE(f->objectName(), QStringLiteral("MainForm"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Calcolatrice per Codice a Colori"));
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));
        // The edit shows Ω where the engine's text has W, so both forms of the same value are
        // checked.
        QCOMPARE(Value()->TestoMotore(), std::string("1.0 W"));
        QCOMPARE(Toll()->text(), QStringLiteral("20%"));
        QCOMPARE(CoeffT()->text(), QString());
        // This is how 1.0 Ω reads in bands: brown 1, black 0, gold times 0.1, so 10 x 0.1. With no
        // tolerance band the tolerance is 20%, and the three dashes are the absent bands.
        QCOMPARE(Bande(), QStringLiteral("scuro nero oro - - -"));
        QCOMPARE(test::ColoreAlCentro(test::Banda(*f, Band::Banda1)), QColor(0x80, 0x40, 0x40));
        QCOMPARE(test::ColoreAlCentro(test::Banda(*f, Band::Banda3)), QColor(0xFF, 0xCC, 0x00));
        // An absent band shows the body through it.
        QCOMPARE(test::ColoreAlCentro(test::Banda(*f, Band::Banda4)), QColor(0xDF, 0xE4, 0xC7));
        // Shape2 has to exist though it stays hidden; findChild finds hidden widgets too.
        QVERIFY(!f->findChild<QWidget*>(QStringLiteral("Shape2"))->isVisible());
        QCOMPARE(QApplication::focusWidget(), Bottone(Pulsante::BCol2Val));
    }

    void controlsInCreationOrderWithTheirHints() {
        QStringList nomi;
        for (const char* n : nomi::Controlli) nomi << QString::fromLatin1(n);
        QStringList figli;
        for (QObject* o : f->Client()->children()) {
            // children() also returns objects that are not widgets, which take no part in the
            // stacking.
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
        // A band's tooltip has a second line, its colour.
        for (const auto& [nome, testo] : suggerimenti) {
            // Only the first line is compared; a tooltip without a line break comes back whole, so
            // one check serves bands and other controls alike.
            QCOMPARE(f->findChild<QWidget*>(QString::fromLatin1(nome))->toolTip().section(QLatin1Char('\n'), 0, 0),
                     QString::fromUtf8(testo));
        }
        QCOMPARE(Bottone(Pulsante::BCol2Val)->text(), QStringLiteral("Colori  => Valore"));
        QVERIFY(f->findChild<QWidget*>("SpinButton1")->toolTip().isEmpty());
    }

    void bandPresses_data() {
        QTest::addColumn<int>("caso");
        // A row carries the index of its case, as a plain int needs no registration with Qt's
        // meta-type system.
        for (std::size_t i = 0; i < EsempiPressioni.size(); ++i)
            QTest::newRow(EsempiPressioni[i].nome) << static_cast<int>(i);
    }

    void bandPresses() {
        QFETCH(int, caso);
        const CasoBande& c = EsempiPressioni[static_cast<std::size_t>(caso)];
        QWidget* prima = QApplication::focusWidget();
        const auto tasto = [](MouseButton t) {
            return t == MouseButton::Left    ? Qt::LeftButton
                   : t == MouseButton::Right ? Qt::RightButton
                                             : Qt::MiddleButton;
        };
        // The presses of a case add up on the same window, so their order matters and only the
        // final result is compared.
        for (const Pressione& p : c.pressioni) QTest::mouseClick(Banda(*f, p.banda), tasto(p.tasto));
        QCOMPARE(Bande(), QString::fromLatin1(c.bande));
        QCOMPARE(QString::fromStdString(Indici(f->Stato())), QString::fromLatin1(c.indici));
        QCOMPARE(QApplication::focusWidget(), prima);        // bands take no focus
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));  // no recalculation while the option is off
        for (int i = 0; i < NumeroBande; ++i) {
            TShape* b = Banda(*f, static_cast<Band>(i));
            const BandLook l = b->Aspetto();
            // A band that is solid and dotted gets neither of the two colour checks.
            if (l.solid && !l.dotted) QCOMPARE(ColoreAlCentro(b), Colore(l.fill));
            // A band gone clear shows the body again, not the colour it had.
            if (!l.solid) QCOMPARE(ColoreAlCentro(b), QColor(0xDF, 0xE4, 0xC7));
        }
    }

    // Each band through the looks it can take, in an order no press reaches:
    // what shows at its centre, and no pixel of the client left unpainted.
    void everyLookRepaintsWhatLiesBeneath_data() {
        QTest::addColumn<int>("banda");
        for (int i = 0; i < NumeroBande; ++i) QTest::newRow(QByteArray::number(i + 1)) << i;
    }

    void everyLookRepaintsWhatLiesBeneath() {
        QFETCH(int, banda);
        TShape* b = Banda(*f, static_cast<Band>(banda));
        const QColor corpo(0xDF, 0xE4, 0xC7);
        // Looks at the band in three ways: a fresh grab, the window as it stands on screen after
        // its pending repaints, and a rendering over magenta. A QCOMPARE that fails in here leaves
        // only the lambda, so the looks that follow are still tried and the test still counts as
        // failed.
        const auto verifica = [&](const QColor& centro) {
            QCOMPARE(ColoreAlCentro(b), centro);
            // As the window repainted only what changed.
            QCoreApplication::processEvents();
            // grabWindow takes the top-level window, so the point is mapped to the form and then
            // scaled to device pixels: at a ratio of 2, (100, 50) is read at (200, 100).
            const QPoint qui = b->mapTo(f.get(), b->rect().center());
            const QImage schermo = f->screen()->grabWindow(f->winId()).toImage();
            QCOMPARE(schermo.pixelColor(qui * schermo.devicePixelRatio()), centro);
            QImage sopra(f->Client()->size(), QImage::Format_ARGB32_Premultiplied);
            sopra.fill(Qt::magenta);  // a colour the window never shows
            f->Client()->render(&sopra);
            qsizetype rimasti = 0;
            for (int y = 0; y < sopra.height(); ++y) {
                // Each comparison adds 1 for a pixel still magenta, so a single unpainted one is
                // enough to fail.
                for (int x = 0; x < sopra.width(); ++x) rimasti += sopra.pixel(x, y) == QColor(Qt::magenta).rgba();
            }
            QCOMPARE(rimasti, 0);
        };
        // Red sits in the low byte of the value, the reverse of QRgb, so 0x000000FF has to come
        // out as pure red.
        b->Cambia([](BandLook& l) { l.SetColour(0x000000FF); });
        verifica(QColor(0xFF, 0, 0));
        b->Cambia([](BandLook& l) { l.SetAbsent(); });
        verifica(corpo);
        b->Cambia([](BandLook& l) { l.SetPresent(); });  // white again, as a cleared fill is
        verifica(Qt::white);
        // An outline must leave the centre as it was, and going absent from there must clear the
        // band again.
        b->Cambia([](BandLook& l) { l.SetOutline(true); });
        verifica(Qt::white);
        b->Cambia([](BandLook& l) { l.SetAbsent(); });
        verifica(corpo);
    }

    void doubleClickIsTwoPresses() {
        TShape* b = test::Banda(*f, Band::Banda2);
        QTest::mouseClick(b, Qt::LeftButton);  // a double click starts with a click
        // Qt delivers the second press of a double click as an event of its own kind; were it not
        // taken as a press, the index would stop at 1.
        QTest::mouseDClick(b, Qt::LeftButton);
        QCOMPARE(f->Stato().IdxBanda2, 2);
    }

    void pressesRecalculateWhenAutomatic() {
        // The option starts off and trigger() toggles it, so a single call turns it on. One press
        // on Banda6 then rewrites all three texts, from 1.0 Ω, 20% and empty.
        Azione(nomi::AutRic)->trigger();
        QTest::mouseClick(test::Banda(*f, Band::Banda6), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("100 Ω"));
        QCOMPARE(Toll()->text(), QStringLiteral("2%"));
        QCOMPARE(CoeffT()->text(), QStringLiteral("200ppm"));
    }
};

// The command line is passed on to Qt Test, so one test or one data row can be run by name.
TARVELO_GUI_TEST_MAIN(LookTest)
#include "look_test.moc"
