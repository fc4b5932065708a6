// SPDX-License-Identifier: GPL-2.0-or-later
// How much the user may type or paste into each edit, whatever the program wrote there.
#include <QClipboard>

#include "main_form_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

class EditLimitsTest : public FinestraDiProva {
    Q_OBJECT

private:
    [[nodiscard]] TEdit* Campo(const QString& nome) const { return f->findChild<TEdit*>(nome); }
    static void Scrivi(TEdit* e, const QString& testo) { QTest::keyClicks(e, testo); }

private Q_SLOTS:
    // "0.25%" is written by the program, one character over what the user may type.
    void typingAfterALongProgramText() {
        for (int i = 0; i < 6; ++i) QTest::mouseClick(Freccia(Spin::Toll, false), Qt::LeftButton);
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        Toll()->setFocus();
        Toll()->end(false);
        Scrivi(Toll(), QStringLiteral("0"));
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        Scrivi(Toll(), QStringLiteral("1234"));
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        Toll()->home(false);
        Scrivi(Toll(), QStringLiteral("9"));
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        // Deleting works from the long text, and then the limit holds.
        Toll()->end(false);
        QTest::keyClick(Toll(), Qt::Key_Backspace);
        QCOMPARE(Toll()->text(), QStringLiteral("0.25"));
        Scrivi(Toll(), QStringLiteral("%"));
        QCOMPARE(Toll()->text(), QStringLiteral("0.25"));
        // Undoing cannot bring back more than may be typed either.
        QTest::keySequence(Toll(), QKeySequence::Undo);
        QCOMPARE(Toll()->text(), QStringLiteral("0.25"));
        Scrivi(Toll(), QStringLiteral("0"));
        QCOMPARE(Toll()->text(), QStringLiteral("0.25"));
        QTest::keyClick(Toll(), Qt::Key_Backspace);
        QTest::keyClick(Toll(), Qt::Key_Backspace);
        Scrivi(Toll(), QStringLiteral("5%7"));
        QCOMPARE(Toll()->text(), QStringLiteral("0.5%"));
        // Typing over a selection replaces it.
        Toll()->selectAll();
        Scrivi(Toll(), QStringLiteral("1%"));
        QCOMPARE(Toll()->text(), QStringLiteral("1%"));
    }

    void typingAfterALongTextInEachEdit_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("limite");
        QTest::newRow("Value") << "Value" << 9;
        QTest::newRow("Toll") << "Toll" << 4;
        QTest::newRow("CoeffT") << "CoeffT" << 8;
    }

    void typingAfterALongTextInEachEdit() {
        QFETCH(QString, edit);
        QFETCH(int, limite);
        TEdit* e = Campo(edit);
        const std::string lungo(static_cast<std::size_t>(limite) + 3, '1');
        e->ImpostaTestoMotore(lungo);
        QCOMPARE(e->text().size(), limite + 3);
        e->setFocus();
        e->end(false);
        Scrivi(e, QStringLiteral("2"));
        QCOMPARE(e->text(), QString::fromStdString(lungo));
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text().size(), limite + 2);
        e->selectAll();
        Scrivi(e, QStringLiteral("22"));
        QCOMPARE(e->text(), QStringLiteral("22"));
        Scrivi(e, QString(limite, QLatin1Char('3')));
        QCOMPARE(e->text(), QStringLiteral("22") + QString(limite - 2, QLatin1Char('3')));
    }

    void pasteKeepsTheFirstCharactersUpToTheLimit_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("prima");      // the text before, the cursor at its end
        QTest::addColumn<bool>("tutto");         // the paste replaces a selection of all of it
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("atteso");
        const QString venti = QStringLiteral("4k7w567890abcdefghij");
        QTest::newRow("Value, empty") << "Value" << "" << false << venti << "4K7Ω56789";
        QTest::newRow("Value, after two") << "Value" << "12" << false << venti << "124K7Ω567";
        QTest::newRow("Value, over all") << "Value" << "1.0" << true << venti << "4K7Ω56789";
        // The paste replaced the selection, though the old and new texts end alike.
        QTest::newRow("Value, over all, same end") << "Value" << "1.0" << true << QStringLiteral("99999999999990")
                                                   << "999999999";
        QTest::newRow("Value, full") << "Value" << "123456789" << false << venti << "123456789";
        QTest::newRow("Toll, empty") << "Toll" << "" << false << QStringLiteral("0.25%0.25%0.25%0.25%") << "0.25";
        QTest::newRow("Toll, after one") << "Toll" << "1" << false << QStringLiteral("%%%%%%%%%%%%%%%%%%%%") << "1%%%";
        QTest::newRow("CoeffT, empty") << "CoeffT" << "" << false << venti << "4k7w5678";
        QTest::newRow("CoeffT, over all") << "CoeffT" << "50ppm" << true << venti << "4k7w5678";
    }

    void pasteKeepsTheFirstCharactersUpToTheLimit() {
        QFETCH(QString, edit);
        QFETCH(QString, prima);
        QFETCH(bool, tutto);
        QFETCH(QString, incollato);
        QFETCH(QString, atteso);
        TEdit* e = Campo(edit);
        Digita(e, prima);
        if (tutto) e->selectAll();
        QApplication::clipboard()->setText(incollato);
        QTest::keySequence(e, QKeySequence::Paste);
        QCOMPARE(e->text(), atteso);
        // What is left of a paste is still the user's text: Backspace and the limit hold.
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), atteso.chopped(1));
    }
};

TARVELO_GUI_TEST_MAIN(EditLimitsTest)
#include "edit_limits_test.moc"
