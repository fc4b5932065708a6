// SPDX-License-Identifier: GPL-2.0-or-later
// The combinations window: its controls, a search by Enter, refusals, the copy, "Dal resistore", cancelling.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>

#include "control_names.h"
#include "windows_fixture.h"

using namespace tarvelo;

namespace {
// The Greek capital omega, not the ohm sign U+2126. The two look alike but compare as different,
// so the expected texts take the character from here.
const QString Omega = QStringLiteral("\u03A9");
const QString Par = QStringLiteral(" \u2225 ");
}  // namespace

// Drives the window through its widgets, found by object name, with the keys and clicks a user
// would give. Each test calls Apri first, because w is null until then; Calcola then runs a search
// to its end, while AvviaRicercaLunga leaves one running for the cancelling tests.
class CombinationsWindowTest : public test::FinestreDiProva {
    Q_OBJECT

    TFrCombinazioni* w = nullptr;

    // Gives null when no child has both this type and this name. Most callers use the result at
    // once, so the first test checks that the controls exist.
    template <class T>
    T* Controllo(const char* nome) {
        return w->findChild<T*>(QString::fromLatin1(nome));
    }
    QLineEdit* Campo(const char* nome) { return Controllo<QLineEdit>(nome); }
    QListWidget* Lista() { return Controllo<QListWidget>("LvRisultati"); }

    // Opens the window by way of Scegli and waits until it is active, since the focus and the keys
    // sent later depend on that. The window is a member of app, so w does not own it. A failed
    // check returns from Apri, not from the test that called it.
    void Apri() {
        w = &app->FrCombinazioni;
        Scegli(QString::fromLatin1(nomi::Combinazioni));
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    // Types into an edit as a user does, replacing its text.
    void Scrivi(const char* campo, const QString& testo) {
        QLineEdit* e = Campo(campo);
        e->setFocus();
        e->selectAll();
        // Typing replaces the selection by itself, but an empty text sends no key, so the selected
        // text has to be deleted here.
        if (testo.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, testo);
    }
    // Enter in the edit, then the lines once the search has ended.
    QStringList Calcola(const char* campo = "EdObiettivo") {
        // wait counts only signals that arrive while it runs. The helper therefore relies on
        // risultatiMostrati coming from the event loop, after keyClick has returned.
        QSignalSpy fatto(w, &TFrCombinazioni::risultatiMostrati);
        QTest::keyClick(Campo(campo), Qt::Key_Return);
        // The marker line keeps a search that never ended apart from the empty list that a refusal
        // leaves.
        if (!fatto.wait(20000)) return {QStringLiteral("(no result)")};
        QStringList righe;
        for (int i = 0; i < Lista()->count(); ++i) righe << Lista()->item(i)->text();
        return righe;
    }

    // A search of four parts from E192, long enough to be caught running.
    void AvviaRicercaLunga() {
        // Index 6 is E192 and index 2 is four parts, in the order of items that the first test
        // checks.
        Controllo<QComboBox>("CbSerie")->setCurrentIndex(6);
        Controllo<QComboBox>("CbParti")->setCurrentIndex(2);
        Scrivi("EdObiettivo", QStringLiteral("3.1416K"));
        QTest::mouseClick(Controllo<QPushButton>("BCalcola"), Qt::LeftButton);
        // Read straight after the click: the cancelling tests mean something only if the search is
        // still running when they go on.
        QVERIFY(w->InCorso());
    }

private Q_SLOTS:
    void controlsWithTheirNamesAndItems() {
        Apri();
        for (const char* nome : {"EdObiettivo", "EdDa", "EdA", "EdEscludi"}) QVERIFY2(Campo(nome), nome);
        for (const char* nome : {"BCalcola", "BDalResistore"}) QVERIFY2(Controllo<QPushButton>(nome), nome);
        QVERIFY(Lista());
        QVERIFY(Controllo<QLabel>("LRifiuto"));
        QStringList serie;
        for (int i = 0; i < Controllo<QComboBox>("CbSerie")->count(); ++i)
            serie << Controllo<QComboBox>("CbSerie")->itemText(i);
        // The order matters as well as the names, because other tests choose a series by index: 2
        // for E12, 3 for E24, 6 for E192.
        QCOMPARE(serie, (QStringList{"E3", "E6", "E12", "E24", "E48", "E96", "E192"}));
        QStringList parti;
        for (int i = 0; i < Controllo<QComboBox>("CbParti")->count(); ++i)
            parti << Controllo<QComboBox>("CbParti")->itemText(i);
        QCOMPARE(parti, (QStringList{"2", "3", "4"}));
        // The series of the tolerance the main window shows, 20%.
        QCOMPARE(Controllo<QComboBox>("CbSerie")->currentText(), QStringLiteral("E6"));
        // The limits the window starts with. The refusal of a lower limit of 20M counts on this
        // upper one of 10 M.
        QCOMPARE(Campo("EdDa")->text(), QStringLiteral("1 ") + Omega);
        QCOMPARE(Campo("EdA")->text(), QStringLiteral("10 M") + Omega);
        // Named by their labels.
        QCOMPARE(Campo("EdObiettivo")->accessibleName(), QStringLiteral("Obiettivo"));
        QCOMPARE(Controllo<QComboBox>("CbParti")->accessibleName(), QStringLiteral("Parti al massimo"));
    }

    // The row's name is also the object name of the edit that gets Enter.
    void enterInAnyEditComputes_data() {
        QTest::addColumn<QByteArray>("campo");
        for (const char* c : {"EdObiettivo", "EdDa", "EdA", "EdEscludi"}) QTest::newRow(c) << QByteArray(c);
    }
    void enterInAnyEditComputes() {
        QFETCH(QByteArray, campo);
        Apri();
        // E12 with at most two parts. 5.7 K is not an E12 value, so no single part can be exact,
        // but 3.9 K + 1.8 K is, and both lie between 1K and 4K7.
        Controllo<QComboBox>("CbSerie")->setCurrentIndex(2);
        Controllo<QComboBox>("CbParti")->setCurrentIndex(0);
        Scrivi("EdObiettivo", QStringLiteral("5k7"));
        Scrivi("EdDa", QStringLiteral("1K"));
        Scrivi("EdA", QStringLiteral("4K7"));
        const QStringList righe = Calcola(campo.constData());
        QCOMPARE(righe.size(), 10);
        QCOMPARE(righe.front(), QStringLiteral("3.9 K%1 + 1.8 K%1 = 5.7 K%1 (esatto)").arg(Omega));
        // The first line becomes the current one without a click.
        QCOMPARE(Lista()->currentRow(), 0);
        QCOMPARE(Campo("EdObiettivo")->text(), QStringLiteral("5k7"));  // as typed
    }

    void tooltipGivesRangeAndColours() {
        Apri();
        Controllo<QComboBox>("CbSerie")->setCurrentIndex(3);
        Scrivi("EdObiettivo", QStringLiteral("4K7"));
        const QStringList righe = Calcola();
        QCOMPARE(righe.front(), QStringLiteral("4.7 K%1 = 4.7 K%1 (esatto)").arg(Omega));
        // The range is the value less and plus 5%: 4.7 × 0.95 = 4.465 and 4.7 × 1.05 = 4.935. The
        // colours read 4, 7, times 100, 5%.
        QCOMPARE(
            Lista()->item(0)->toolTip(),
            QStringLiteral("da 4.465 K%1 a 4.935 K%1 con parti al 5%\n4.7 K%1: giallo, viola, rosso, oro").arg(Omega));
        // Parallel parts, with their sign.
        Scrivi("EdObiettivo", QStringLiteral("5K"));
        Controllo<QComboBox>("CbSerie")->setCurrentIndex(2);
        // 5 K is not an E12 value, but two equal 10 K parts in parallel give half of one. Only the
        // start of the line is compared.
        QVERIFY(Calcola().front().startsWith(QStringLiteral("10 K") + Omega + Par + QStringLiteral("10 K") + Omega));
    }

    void ctrlCCopiesTheSelectedLine() {
        Apri();
        Scrivi("EdObiettivo", QStringLiteral("3K3"));
        const QStringList righe = Calcola();
        QVERIFY(righe.size() > 2);
        Lista()->setFocus();
        // A row other than the first, which a search selects by itself, so the copy has to follow
        // the current row.
        Lista()->setCurrentRow(2);
        // Emptied first, so that a text left from before cannot pass for the copy.
        QApplication::clipboard()->clear();
        QTest::keyClick(Lista(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), righe[2]);
    }

    void refusalIsOneLineAndTheEditsDescription_data() {
        QTest::addColumn<QByteArray>("campo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("perche");
        QTest::newRow("unreadable target") << QByteArray("EdObiettivo") << "abc"
                                           << "Obiettivo non leggibile: scrivi un valore come 4K7, 4.7K, 0,47 o 470R.";
        QTest::newRow("zero target") << QByteArray("EdObiettivo") << "0"
                                     << "L'obiettivo deve essere maggiore di zero.";
        QTest::newRow("lower limit above upper")
            << QByteArray("EdDa") << "20M"
            << QStringLiteral("Il limite inferiore (20 M%1) supera quello superiore (10 M%1).").arg(Omega);
        QTest::newRow("unreadable upper limit")
            << QByteArray("EdA") << "x"
            << "Limite superiore non leggibile: scrivi un valore come 1, 4K7 o 10M.";
        // 4K8 is a readable value, so this row reaches the check against the series, E6 when the
        // window opens.
        QTest::newRow("left out, not standard")
            << QByteArray("EdEscludi") << "4K8"
            << QString::fromUtf8("«4K8» non è un valore della serie E6: si escludono solo valori standard.");
    }
    void refusalIsOneLineAndTheEditsDescription() {
        QFETCH(QByteArray, campo);
        QFETCH(QString, testo);
        QFETCH(QString, perche);
        Apri();
        Scrivi("EdObiettivo", QStringLiteral("1K"));
        // A search that succeeds first puts lines in the list, so the refusal below has something
        // to clear.
        QVERIFY(!Calcola().isEmpty());
        Scrivi(campo.constData(), testo);
        // No stale lines stay under a refusal, and no message box comes.
        QCOMPARE(Calcola(campo.constData()), QStringList());
        QCOMPARE(Controllo<QLabel>("LRifiuto")->text(), perche);
        QCOMPARE(Campo(campo.constData())->accessibleDescription(), perche);
        QCOMPARE(Campo(campo.constData())->text(), testo);
        // Put right, the line goes.
        Scrivi("EdObiettivo", QStringLiteral("1K"));
        // All the edits are set again whichever one was refused, so the same steps put every row
        // right.
        Scrivi("EdDa", QStringLiteral("1"));
        Scrivi("EdA", QStringLiteral("10M"));
        Scrivi("EdEscludi", QString());
        QVERIFY(!Calcola().isEmpty());
        QCOMPARE(Controllo<QLabel>("LRifiuto")->text(), QString());
        QCOMPARE(Campo(campo.constData())->accessibleDescription(), QString());
    }

    void fromTheResistorThroughTheMainWindow() {
        test::Campo(app->MainForm, Edit::Value)->setText(QStringLiteral("4700"));
        test::Campo(app->MainForm, Edit::Toll)->setText(QStringLiteral("5%"));
        // The conversion reads the two edits just filled, so the click comes after them and before
        // the window takes the resistor over.
        QTest::mouseClick(app->MainForm.findChild<QPushButton*>(QStringLiteral("BVal2Col")), Qt::LeftButton);
        Apri();
        QTest::mouseClick(Controllo<QPushButton>("BDalResistore"), Qt::LeftButton);
        QCOMPARE(Campo("EdObiettivo")->text(), QStringLiteral("4.7 K") + Omega);
        // The series follows the tolerance: at 20% the window opens on E6, and at 5% the button
        // chooses E24.
        QCOMPARE(Controllo<QComboBox>("CbSerie")->currentText(), QStringLiteral("E24"));
        QCOMPARE(Calcola().front(), QStringLiteral("4.7 K%1 = 4.7 K%1 (esatto)").arg(Omega));
    }

    void keepsItsStateWhenHidden() {
        Apri();
        Scrivi("EdObiettivo", QStringLiteral("3K3"));
        const QStringList righe = Calcola();
        QTest::keyClick(Lista(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        // Shown again with no new search, so the target and the lines checked below are those kept
        // while it was hidden.
        Scegli(QString::fromLatin1(nomi::Combinazioni));
        QCOMPARE(Campo("EdObiettivo")->text(), QStringLiteral("3K3"));
        QCOMPARE(Lista()->count(), righe.size());
        QCOMPARE(Lista()->item(0)->text(), righe.front());
    }

    // A long search is cancelled by a new request: only the new one's lines show.
    void newRequestCancelsTheSearch() {
        Apri();
        // Made before the first search, so that results from the cancelled one would be counted as
        // well.
        QSignalSpy fatto(w, &TFrCombinazioni::risultatiMostrati);
        AvviaRicercaLunga();
        QVERIFY(Controllo<QLabel>("LRicerca")->isVisible());
        // The series stays E192, which holds 4.7 K itself, so the new search has an exact answer
        // in one part.
        Controllo<QComboBox>("CbParti")->setCurrentIndex(0);
        Scrivi("EdObiettivo", QStringLiteral("4K7"));
        QTest::keyClick(Campo("EdObiettivo"), Qt::Key_Return);
        QVERIFY(fatto.wait(20000));
        // The count is read only when no thread is left, since one still running might yet deliver
        // its lines.
        QTRY_COMPARE(w->FiliAttivi(), std::size_t{0});
        QCOMPARE(fatto.count(), 1);
        QVERIFY(!Controllo<QLabel>("LRicerca")->isVisible());
        QCOMPARE(Lista()->item(0)->text(), QStringLiteral("4.7 K%1 = 4.7 K%1 (esatto)").arg(Omega));
    }

    // Closing the window cancels it: nothing is shown afterwards.
    void closingCancelsTheSearch() {
        Apri();
        QSignalSpy fatto(w, &TFrCombinazioni::risultatiMostrati);
        AvviaRicercaLunga();
        QVERIFY(w->close());
        // The search counts as ended as soon as close returns, though its threads may take a
        // moment more, as the next line allows.
        QVERIFY(!w->InCorso());
        QTRY_COMPARE(w->FiliAttivi(), std::size_t{0});
        QCOMPARE(fatto.count(), 0);
        // No search had finished before, so a line here could only come from the cancelled one.
        QCOMPARE(Lista()->count(), 0);
    }
};

TARVELO_GUI_TEST_MAIN(CombinationsWindowTest)
#include "combinations_window_test.moc"
