// SPDX-License-Identifier: GPL-2.0-or-later
// The menu, its two options, and the push buttons and arrows that drive the engine.
#include <QMenuBar>
#include "main_form_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

class MenusOptionsTest : public FinestraDiProva {
    Q_OBJECT

private Q_SLOTS:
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
            QVERIFY2(a, nome);
            QCOMPARE(a->text(), QString::fromUtf8(testo));
        }
        QStringList barra;
        for (QAction* a : f->menuBar()->actions()) barra << a->text();
        QCOMPARE(barra, (QStringList{"&File", "&Standard", "&Opzioni", "&Aiuto"}));
        QVERIFY(Azione(nomi::SoloStd)->isChecked());
        QVERIFY(!Azione(nomi::AutRic)->isChecked());
    }

    void optionsFlipTheirChecks() {
        Azione(nomi::AutRic)->trigger();
        QVERIFY(Azione(nomi::AutRic)->isChecked());
        QVERIFY(f->Stato().RicalcoloAuto);
        QCOMPARE(Bande(), QStringLiteral("scuro nero oro - - -"));  // nothing recomputed
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));
        Azione(nomi::AutRic)->trigger();
        QVERIFY(!Azione(nomi::AutRic)->isChecked());

        Value()->setText(QStringLiteral("abc"));
        Azione(nomi::SoloStd)->trigger();  // flips, then converts
        QVERIFY(!Azione(nomi::SoloStd)->isChecked());
        QVERIFY(!f->Stato().SoloStandard);
        QCOMPARE(messaggi->Testi(), QStringList{"Valore non valido!"});
        Azione(nomi::SoloStd)->trigger();
        QVERIFY(Azione(nomi::SoloStd)->isChecked());
        QCOMPARE(messaggi->Testi(), QStringList{"Valore non valido!"});  // the emptied text is unreadable too
    }

    void buttonsRunTheirConversions() {
        test::Digita(Value(), QStringLiteral("4800"));
        test::Digita(Toll(), QStringLiteral("1"));
        QTest::mouseClick(Bottone(Pulsante::BVal2Col), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.75 KΩ"));
        QTest::mouseClick(Bottone(Pulsante::BNextVal), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.87 KΩ"));
        QTest::mouseClick(Bottone(Pulsante::BPrevVal), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.75 KΩ"));
        QTest::mouseClick(test::Banda(*f, Band::Banda2), Qt::LeftButton);  // 4.85 kilohm
        QTest::mouseClick(Bottone(Pulsante::BCol2Val), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("4.87 KΩ"));  // snapped to E96
    }

    void valueArrowsStepLikeTheButtons() {
        QTest::mouseClick(Freccia(Spin::Value, true), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("1.5 Ω"));
        QTest::mouseClick(Freccia(Spin::Value, false), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("1.0 Ω"));
        QTest::mouseClick(Freccia(Spin::Value, false), Qt::LeftButton);
        QCOMPARE(Value()->text(), QStringLiteral("0.68 Ω"));
    }

    void toleranceAndCoefficientArrows() {
        QTest::mouseClick(Freccia(Spin::Toll, false), Qt::LeftButton);
        QCOMPARE(Toll()->text(), QStringLiteral("10%"));
        QTest::mouseClick(Freccia(Spin::Toll, true), Qt::LeftButton);
        QTest::mouseClick(Freccia(Spin::Toll, true), Qt::LeftButton);
        QCOMPARE(Toll()->text(), QStringLiteral("50%"));
        QTest::mouseClick(Freccia(Spin::CoeffT, false), Qt::LeftButton);
        QCOMPARE(CoeffT()->text(), QStringLiteral("200ppm"));
        QCOMPARE(Toll()->text(), QStringLiteral("2%"));
        QCOMPARE(Bande(), QStringLiteral("marrone nero nero argento rosso nero"));
        QTest::mouseClick(Freccia(Spin::CoeffT, true), Qt::LeftButton);
        QCOMPARE(CoeffT()->text(), QString());
    }

    void heldArrowRepeats() {
        QToolButton* giu = Freccia(Spin::Toll, false);
        QCOMPARE(giu->autoRepeatDelay(), 400);
        QCOMPARE(giu->autoRepeatInterval(), 100);
        QTest::mousePress(giu, Qt::LeftButton);
        QTest::qWait(700);  // the first repetition comes after 400 ms
        QTest::mouseRelease(giu, Qt::LeftButton);
        QVERIFY2(f->Stato().IdxToll >= 1, "a held arrow steps more than once");
    }
};

TARVELO_GUI_TEST_MAIN(MenusOptionsTest)
#include "menus_options_test.moc"
