// SPDX-License-Identifier: GPL-2.0-or-later
// The reference windows as a screen reader sees them: the series viewer's
// name, the about window's picture, the colour-code table as a table.
#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "accessibility_tree.h"
#include "windows_fixture.h"

using namespace tarvelo;

namespace {

// Asks Qt's accessibility interfaces what the reference windows tell a screen reader, and compares
// the names, roles and table positions with the expected ones. Scegli() opens a window by the name
// of its menu action, then Tabella() looks for a table among the window's direct children and
// gives null if there is none. The key-walking test also listens: Registra() adds focus events to
// the list that eventi points to while that test runs. Interfaces are compared by pointer, which
// relies on Qt keeping one interface for each object.
QAccessibleInterface* Tabella(QWidget* finestra) {
    QAccessibleInterface* w = QAccessible::queryAccessibleInterface(finestra);
    for (int i = 0; w && i < w->childCount(); ++i) {
        if (w->child(i)->role() == QAccessible::Table) return w->child(i);
    }
    return nullptr;
}

// The focus events a screen reader hears.
QList<QAccessibleInterface*>* eventi = nullptr;
// installUpdateHandler() takes a plain function, so the list is reached through eventi; while that
// is null nothing is recorded. The cells are QLabels, and focus events of other widgets, such as
// the button, are left out by the cast.
void Registra(QAccessibleEvent* e) {
    if (eventi && e->type() == QAccessible::Focus && qobject_cast<QLabel*>(e->object())) {
        eventi->append(e->accessibleInterface());
    }
}

// Comparing names instead of pointers makes a failure readable, and a missing or extra header
// fails too, as the lists then differ in length.
QStringList Nomi(const QList<QAccessibleInterface*>& celle) {
    QStringList r;
    for (QAccessibleInterface* c : celle) r << c->text(QAccessible::Name);
    return r;
}

}  // namespace

class ReferenceAccessibilityTest : public test::FinestreDiProva {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this once, before the first test function, so the interfaces are queried with
    // accessibility already on.
    void initTestCase() { test::AttivaAccessibilita(); }

    // The one viewer takes the caption of each series it shows.
    void seriesViewerNameFollowsTheSeries() {
        // Two series are chosen before the name is read: a viewer that kept the name from its
        // first showing would still say E3.
        Scegli("SerieE3");
        Scegli("SerieE2451");
        QCOMPARE(QAccessible::queryAccessibleInterface(&app->FrStd)->text(QAccessible::Name),
                 QStringLiteral("Serie E24"));
    }

    void aboutPictureIsNamed() {
        Scegli("Informazionisu2");
        // queryAccessibleInterface() answers null for a null object, so the check below also
        // covers a label that was not found.
        QAccessibleInterface* d =
            QAccessible::queryAccessibleInterface(app->AboutBox.findChild<QLabel*>(QStringLiteral("ProgramIcon")));
        QVERIFY(d);
        QCOMPARE(d->role(), QAccessible::Graphic);
        QCOMPARE(d->text(QAccessible::Name), QStringLiteral("Disegno di un resistore"));
    }

    void colourTableIsATable_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QStringList>("celle");
        // The number is the table row, and the texts follow the column order. In rows 0 to 9 the
        // digit equals the row and the multiplier is a 1 with that many zeros, so row 5 is "5" and
        // "x100000". Gold and silver have no digit and multiply by less than 1.
        const auto riga = [](const char* nome, int n, QStringList c) { QTest::newRow(nome) << n << c; };
        // A colour with no meaning for a band has these words in its cell, so a screen reader does
        // not meet a blank.
        const char* no = "non ammesso";
        riga("black", 0, {"Nero", "0", "x1", no, "200 ppm"});
        riga("maroon", 1, {"Marrone", "1", "x10", "1%", "100 ppm"});
        riga("red", 2, {"Rosso", "2", "x100", "2%", "50 ppm"});
        riga("orange", 3, {"Arancione", "3", "x1000", no, "15 ppm"});
        riga("yellow", 4, {"Giallo", "4", "x10000", no, "25 ppm"});
        riga("green", 5, {"Verde", "5", "x100000", "0.5%", no});
        riga("blue", 6, {"Blu", "6", "x1000000", "0.25%", "10 ppm"});
        riga("purple", 7, {"Viola", "7", "x10000000", "0.1%", "5 ppm"});
        riga("grey", 8, {"Grigio", "8", "x100000000", "0.05%", no});
        riga("white", 9, {"Bianco", "9", "x1000000000", no, "1ppm"});
        riga("gold", 10, {"Oro", no, "x0.1", "5%", no});
        riga("silver", 11, {"Argento", no, "x0.01", "10%", no});
    }

    // One row per colour, one column per band, each cell with its headers:
    // "Rosso, moltiplicatore: x100".
    void colourTableIsATable() {
        QFETCH(int, riga);
        QFETCH(QStringList, celle);
        Scegli("CodiceaColori2");
        QAccessibleInterface* tabella = Tabella(&app->CodCol);
        QVERIFY(tabella);
        QAccessibleTableInterface* t = tabella->tableInterface();
        QVERIFY(t);
        // The column headers are not counted as a row: row 0 is already black, and silver is row
        // 11.
        QCOMPARE(t->rowCount(), 12);
        QCOMPARE(t->columnCount(), 5);
        const QStringList intestazioni{"Colore", "Cifra (bande 1, 2, 3)", "Moltiplicatore", "Tolleranza",
                                       "Coefficiente di temperatura"};
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(t->columnDescription(c), intestazioni[c]);
            QAccessibleInterface* cella = t->cellAt(riga, c);
            QVERIFY(cella);
            QCOMPARE(cella->role(), QAccessible::Cell);
            QCOMPARE(cella->text(QAccessible::Name), celle[c]);
            QCOMPARE(cella->parent(), tabella);
            // Index and child have to lead back to the same cell, so that walking the tree and
            // asking the table agree.
            QCOMPARE(tabella->child(tabella->indexOfChild(cella)), cella);
            QAccessibleTableCellInterface* ci = cella->tableCellInterface();
            QVERIFY(ci);
            QCOMPARE(ci->rowIndex(), riga);
            QCOMPARE(ci->columnIndex(), c);
            QCOMPARE(ci->table(), tabella);
            const QList<QAccessibleInterface*> colonna = ci->columnHeaderCells();
            QCOMPARE(Nomi(colonna), QStringList{intestazioni[c]});
            // front() has an element here, because the comparison above leaves the function unless
            // the list holds exactly one header.
            QCOMPARE(colonna.front()->role(), QAccessible::ColumnHeader);
            // For row 2, column 2 the cell is "x100", its column header "Moltiplicatore" and its
            // row header "Rosso". A cell in column 0 is itself the header of its row, so it lists
            // none.
            QCOMPARE(Nomi(ci->rowHeaderCells()), c == 0 ? QStringList{} : QStringList{celle[0]});
        }
        QCOMPARE(t->rowDescription(riga), celle[0]);
        // One past the last row, one past the last column and a negative row each give null, not
        // some other cell. A flat index alone would not ensure that: with 5 columns, row 2 and
        // column 5 make 15, which is row 3, column 0.
        QVERIFY(!t->cellAt(12, 0));
        QVERIFY(!t->cellAt(riga, 5));
        QVERIFY(!t->cellAt(-1, 0));
    }

    // The table takes the focus as the window opens; the keys move one cell
    // at a time, ringed on the screen and told to a screen reader.
    void colourTableWalkedByKeys() {
        QList<QAccessibleInterface*> visti;
        eventi = &visti;
        QAccessible::installUpdateHandler(Registra);
        Scegli("CodiceaColori2");
        QVERIFY(QTest::qWaitForWindowActive(&app->CodCol));
        QWidget* tabella = app->CodCol.findChild<QWidget*>(QStringLiteral("TabellaColori"));
        // The focus may arrive a little after the window becomes active, so this is retried.
        QTRY_COMPARE(QApplication::focusWidget(), tabella);
        QAccessibleTableInterface* t = Tabella(&app->CodCol)->tableInterface();
        // Finds the cell by its focused state alone, so that focusChild() can be checked against
        // it below. The point holds (column, row), the reverse of cellAt(row, column), and (-1,
        // -1) means that no cell has the focus.
        const auto corrente = [t] {
            for (int r = 0; r < t->rowCount(); ++r) {
                for (int c = 0; c < t->columnCount(); ++c) {
                    if (t->cellAt(r, c)->state().focused) return QPoint(c, r);
                }
            }
            return QPoint(-1, -1);
        };
        QCOMPARE(corrente(), QPoint(0, 0));
        // Each step starts where the one before ended. From (2, 2), End jumps to the last column
        // at (4, 2) and Right stays there; Home goes to (0, 2), where Left stays, and the last Up
        // stays at (0, 0).
        const std::pair<Qt::Key, QPoint> passi[] = {
            {Qt::Key_Right, {1, 0}}, {Qt::Key_Down, {1, 1}},  {Qt::Key_Down, {1, 2}}, {Qt::Key_Right, {2, 2}},
            {Qt::Key_End, {4, 2}},   {Qt::Key_Right, {4, 2}}, {Qt::Key_Home, {0, 2}}, {Qt::Key_Left, {0, 2}},
            {Qt::Key_Up, {0, 1}},    {Qt::Key_Up, {0, 0}},    {Qt::Key_Up, {0, 0}},
        };
        for (const auto& [tasto, dove] : passi) {
            // Read before the key is sent, since it decides below whether an event is expected.
            const QPoint prima = corrente();
            visti.clear();
            QTest::keyClick(tabella, tasto);
            QCOMPARE(corrente(), dove);
            QAccessibleInterface* cella = t->cellAt(dove.y(), dove.x());
            QCOMPARE(Tabella(&app->CodCol)->focusChild(), cella);
            // A move is told once; a key at the edge tells nothing.
            QCOMPARE(visti, dove == prima ? QList<QAccessibleInterface*>{} : QList<QAccessibleInterface*>{cella});
        }
        // With Control, End goes to the last cell of the whole table and not just of the row:
        // column 4, row 11.
        QTest::keyClick(tabella, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(corrente(), QPoint(4, 11));
        visti.clear();
        QTest::keyClick(tabella, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(corrente(), QPoint(0, 0));
        // The jump from (4, 11) to (0, 0) is told as one move, without the cells in between.
        QCOMPARE(visti, QList<QAccessibleInterface*>{t->cellAt(0, 0)});
        // "Rosso, moltiplicatore: x100", ringed black and white.
        QTest::keyClick(tabella, Qt::Key_Down);
        QTest::keyClick(tabella, Qt::Key_Down);
        QTest::keyClick(tabella, Qt::Key_Right);
        QTest::keyClick(tabella, Qt::Key_Right);
        // Two steps down and two right from (0, 0) lead to row 2, column 2.
        QAccessibleTableCellInterface* x100 = Tabella(&app->CodCol)->focusChild()->tableCellInterface();
        QCOMPARE(Nomi(x100->rowHeaderCells()), QStringList{"Rosso"});
        QCOMPARE(Nomi(x100->columnHeaderCells()), QStringList{"Moltiplicatore"});
        const QImage immagine = app->CodCol.grab().toImage();
        const QRect r = app->CodCol.findChild<QLabel*>(QStringLiteral("Label18"))->geometry();
        // The ring has two tones side by side, black at offset 2 from the label's left edge and
        // white at offset 3. Mid-height keeps the sample on the ring's vertical side, away from
        // its corners.
        QCOMPARE(immagine.pixelColor(r.left() + 2, r.center().y()), QColor(Qt::black));
        QCOMPARE(immagine.pixelColor(r.left() + 3, r.center().y()), QColor(Qt::white));
        // The other cells keep their fills to the edge.
        const QRect altra = app->CodCol.findChild<QLabel*>(QStringLiteral("Label17"))->geometry();
        // At the same offset where the focused cell is black, this one shows its red fill.
        QCOMPARE(immagine.pixelColor(altra.left() + 2, altra.center().y()), QColor(255, 0, 0));
        // Tab goes on to the button, and the ring goes with the focus.
        QTest::keyClick(tabella, Qt::Key_Tab);
        // Tab leaves the table as a whole; moving between cells is left to the arrow keys, Home
        // and End.
        QCOMPARE(QApplication::focusWidget(), app->CodCol.findChild<QPushButton*>(QStringLiteral("Button1")));
        // A new grab is needed, as the earlier image still holds the ring; the pixel that was
        // black there is red again.
        QCOMPARE(app->CodCol.grab().toImage().pixelColor(r.left() + 2, r.center().y()), QColor(255, 0, 0));
        // visti is a local of this function, so the handler is removed and eventi set back to null
        // before the list goes.
        QAccessible::installUpdateHandler(nullptr);
        eventi = nullptr;
    }

    // With the environment variable set to a file name, the tree of the main
    // window and of the colour-code table is written there.
    void treeDump() {
        Scegli("CodiceaColori2");
        QVERIFY(QTest::qWaitForWindowActive(&app->CodCol));
        // Waits until a widget of the window has the focus, so that the tree is not taken while
        // the window is still opening.
        QTRY_VERIFY(app->CodCol.focusWidget());
        const QString albero = test::AlberoAccessibile(QAccessible::queryAccessibleInterface(&app->MainForm)) +
                               QLatin1Char('\n') +
                               test::AlberoAccessibile(QAccessible::queryAccessibleInterface(&app->CodCol));
        // This check runs with or without the variable; only the writing below depends on it.
        QVERIFY(albero.contains(QStringLiteral("Table \"")));
        const QByteArray dove = qgetenv("TARVELO_ALBERO_ACCESSIBILE");
        // An unset variable reads as empty, like one set to nothing, and the test then ends as
        // passed without touching a file.
        if (dove.isEmpty()) return;
        // The variable's bytes are in the system's local encoding, so they are decoded that way;
        // the tree itself is written as UTF-8.
        QFile file(QString::fromLocal8Bit(dove));
        // Truncate keeps the tail of a longer, earlier dump from staying behind the new one. A
        // file that cannot be opened fails the test.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(albero.toUtf8() + '\n');
    }
};

TARVELO_GUI_TEST_MAIN(ReferenceAccessibilityTest)
#include "reference_accessibility_test.moc"
