// SPDX-License-Identifier: GPL-2.0-or-later
// How much the user may type or paste into each edit, whatever the program wrote there.
#include <QClipboard>

#include "main_form_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

// Sets two ways of writing side by side. ImpostaTestoMotore and the arrows write as the program
// and may go past an edit's limit; keys and pastes write as the user and may not make a text
// longer than it. The limits are 9 characters for Value, 4 for Toll and 8 for CoeffT.
class EditLimitsTest : public FinestraDiProva {
    Q_OBJECT

private:
    // Finds an edit by its object name, which the data rows give as text; null if there is none.
    [[nodiscard]] TEdit* Campo(const QString& nome) const { return f->findChild<TEdit*>(nome); }
    // Types at the cursor or over the selection and clears nothing, so callers set the focus and
    // the cursor first.
    static void Scrivi(TEdit* e, const QString& testo) { QTest::keyClicks(e, testo); }

private Q_SLOTS:
    // "0.25%" is written by the program, one character over what the user may type.
    void typingAfterALongProgramText() {
        // Six steps of the arrow bring the tolerance to 0.25%, five characters where the user may
        // type four.
        for (int i = 0; i < 6; ++i) QTest::mouseClick(Freccia(Spin::Toll, false), Qt::LeftButton);
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        Toll()->setFocus();
        Toll()->end(false);
        Scrivi(Toll(), QStringLiteral("0"));
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        Scrivi(Toll(), QStringLiteral("1234"));
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        // At the start of the text as at its end: the limit goes by the length, not by where the
        // cursor is.
        Toll()->home(false);
        Scrivi(Toll(), QStringLiteral("9"));
        QCOMPARE(Toll()->text(), QStringLiteral("0.25%"));
        // Deleting works from the long text, and then the limit holds.
        Toll()->end(false);
        // From five characters to four, which is exactly the limit, so the % typed next has no
        // room.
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
        // The two Backspaces leave "0."; then 5 and % fill the four places and the 7 is dropped.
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
        // Three characters over the limit, so one Backspace still leaves the text too long.
        const std::string lungo(static_cast<std::size_t>(limite) + 3, '1');
        e->ImpostaTestoMotore(lungo);
        QCOMPARE(e->text().size(), limite + 3);
        e->setFocus();
        e->end(false);
        // A 2 among ones, so a key that got in would show in the text as well as in its length.
        Scrivi(e, QStringLiteral("2"));
        QCOMPARE(e->text(), QString::fromStdString(lungo));
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text().size(), limite + 2);
        e->selectAll();
        Scrivi(e, QStringLiteral("22"));
        QCOMPARE(e->text(), QStringLiteral("22"));
        // Two places are taken already, so only limite - 2 of these keys get in: Toll ends as
        // "2233".
        Scrivi(e, QString(limite, QLatin1Char('3')));
        QCOMPARE(e->text(), QStringLiteral("22") + QString(limite - 2, QLatin1Char('3')));
    }

    void pasteKeepsTheFirstCharactersUpToTheLimit_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("prima");      // the text before, the cursor at its end
        QTest::addColumn<bool>("tutto");         // the paste replaces a selection of all of it
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("atteso");
        // Twenty characters, more than any limit here. In Value the letters become capitals and
        // the w becomes Ω; CoeffT keeps them as they are.
        const QString venti = QStringLiteral("4k7w567890abcdefghij");
        QTest::newRow("Value, empty") << "Value" << "" << false << venti << "4K7Ω56789";
        // Two of the nine places are taken, so seven characters of the paste go in.
        QTest::newRow("Value, after two") << "Value" << "12" << false << venti << "124K7Ω567";
        QTest::newRow("Value, over all") << "Value" << "1.0" << true << venti << "4K7Ω56789";
        // The paste replaced the selection, though the old and new texts end alike.
        QTest::newRow("Value, over all, same end") << "Value" << "1.0" << true << QStringLiteral("99999999999990")
                                                   << "999999999";
        // With no place left and nothing selected, the paste changes nothing.
        QTest::newRow("Value, full") << "Value" << "123456789" << false << venti << "123456789";
        // Cut at four characters with no regard for meaning, so the percent sign is lost.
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
        // One Backspace takes off exactly the last character, which shows that the cursor stands
        // at the end of what was kept.
        QCOMPARE(e->text(), atteso.chopped(1));
    }

    // Over a text the program wrote, longer than may be typed: after the paste
    // the text is within the limit, whatever the paste replaced.
    void pasteOverAProgramText_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("scritto");  // by the program
        QTest::addColumn<int>("da");           // the selection the paste replaces
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("Toll, all of it") << "Toll" << "0.05%" << 0 << 5 << "12345" << "1234";
        // Without the selected 2, "0.5%" already fills the four places. Nothing of the paste fits,
        // and the program's five characters stay as they were.
        QTest::newRow("Toll, one for one") << "Toll" << "0.25%" << 2 << 3 << "3" << "0.25%";
        QTest::newRow("Toll, two for one") << "Toll" << "0.25%" << 2 << 4 << "1" << "0.1%";
        // Without the selected 25, three characters remain and one place is free, so only the 1 of
        // 123 goes in.
        QTest::newRow("Toll, two for three") << "Toll" << "0.25%" << 2 << 4 << "123" << "0.1%";
        QTest::newRow("Value, all of it") << "Value" << "12345678901" << 0 << 11 << "98765432109" << "987654321";
        QTest::newRow("CoeffT, all of it") << "CoeffT" << "1234567890" << 0 << 10 << "0000000000" << "00000000";
    }

    void pasteOverAProgramText() {
        QFETCH(QString, edit);
        QFETCH(QString, scritto);
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(QString, incollato);
        QFETCH(QString, atteso);
        TEdit* e = Campo(edit);
        // Written as the program, because typing could not bring the edit to a text this long.
        e->ImpostaTestoMotore(scritto.toStdString());
        e->setFocus();
        // setSelection takes a start and a length, while the rows give a start and an end: 2 and 4
        // select two characters.
        e->setSelection(da, a - da);
        QApplication::clipboard()->setText(incollato);
        QTest::keySequence(e, QKeySequence::Paste);
        QCOMPARE(e->text(), atteso);
    }

    // Pasted into an empty edit: cleaned, then capitals, then the limit.
    void hostilePastesAreCleaned_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("incollato");
        QTest::addColumn<QString>("atteso");
        // Reads up to the first NUL, so the rows that need one inside the text are built from
        // QChar(0).
        const auto u = [](const char16_t* t) { return QString::fromUtf16(t); };
        // The ohm sign U+2126 is turned into the Greek omega U+03A9, so the edit holds one form
        // only.
        QTest::newRow("ohm sign") << "Value" << u(u"47\u2126") << u(u"47\u03A9");
        QTest::newRow("full-width digits") << "Value" << u(u"\uFF14\uFF17\uFF10\uFF10") << "4700";
        QTest::newRow("zero-width space") << "Value" << u(u"4\u200BK7") << "4K7";
        QTest::newRow("byte-order mark") << "Value" << u(u"\uFEFF4k7") << "4K7";
        QTest::newRow("bidi override") << "Value" << u(u"\u202E4700\u202C") << "4700";
        QTest::newRow("bidi marks") << "Value" << u(u"\u200E47\u200F00") << "4700";
        QTest::newRow("tabs and line ends") << "Value" << u(u"\t4\r\n7\u2028") << "47";
        // The letter and its accent are joined into one character, and that one is made a capital.
        QTest::newRow("combining mark") << "Value" << u(u"e\u0301") << u(u"\u00C9");
        // The emoji takes two UTF-16 units and only one place is left. It is dropped whole, since
        // half of it would be a broken character.
        QTest::newRow("emoji at the limit") << "Value" << u(u"12345678\U0001F600") << "12345678";
        // \U takes exactly eight digits, so the last 2 is a character of its own. The text has
        // four units and fits.
        QTest::newRow("emoji inside") << "Value" << u(u"1\U0001F6002") << u(u"1\U0001F6002");
        // 1 << 20 is 1,048,576 characters, of which nine are kept.
        QTest::newRow("megabyte") << "Value" << QString(1 << 20, QLatin1Char('7')) << "777777777";
        QTest::newRow("NUL alone") << "Toll" << QString(QChar(0)) << "";
        QTest::newRow("NUL inside") << "Toll" << QStringLiteral("1") + QChar(0) + QStringLiteral("%") << "1%";
        QTest::newRow("full-width percent") << "Toll" << u(u"5\uFF05") << "5%";
        QTest::newRow("coefficient full-width") << "CoeffT" << u(u"\uFF15\uFF10ppm\n") << "50ppm";
    }

    void hostilePastesAreCleaned() {
        QFETCH(QString, edit);
        QFETCH(QString, incollato);
        QFETCH(QString, atteso);
        TEdit* e = Campo(edit);
        // Emptied first, so the result comes from the paste alone.
        Digita(e, QString());
        QApplication::clipboard()->setText(incollato);
        QTest::keySequence(e, QKeySequence::Paste);
        QCOMPARE(e->text(), atteso);
    }

    // A NUL does not end the text the engine reads: it is not there at all.
    void nulNeverShortensWhatTheEngineReads() {
        // The 1 is there already, so the paste puts the NUL in the middle of the text, before the
        // percent sign.
        Digita(Toll(), QStringLiteral("1"));
        QApplication::clipboard()->setText(QString(QChar(0)) + QStringLiteral("%"));
        QTest::keySequence(Toll(), QKeySequence::Paste);
        // Compared as std::string, which counts a NUL like any other character, so one left inside
        // would make the texts differ.
        QCOMPARE(Toll()->TestoMotore(), std::string("1%"));
    }
};

TARVELO_GUI_TEST_MAIN(EditLimitsTest)
#include "edit_limits_test.moc"
