// SPDX-License-Identifier: GPL-2.0-or-later
// The reference windows as assistive technology sees them: dialogs named by
// their titles, and the colour-code table a table of cells with headers.
#include "window_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include "colour_table.h"

namespace tarvelo {

namespace {

// Keeps no copy of the table's contents: each answer is read from the widget when asked for, so a
// change to the labels or to the current cell shows at the next call. Children are numbered along
// the flat label list, while table rows and columns start below the heading row.
class TabellaAccessibile : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TabellaAccessibile(TabellaCodice* w) : QAccessibleWidget(w, QAccessible::Table) {}

    // The cast to the second base moves the pointer to that base's part of the object. Returning
    // this directly as void* would hand Qt the wrong address, because the type is lost on the way.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The labels, heading row first; nothing else of the widget.
    [[nodiscard]] int childCount() const override { return static_cast<int>(Tabella()->Etichette().size()); }
    [[nodiscard]] QAccessibleInterface* child(int indice) const override {
        const QList<QLabel*> e = Tabella()->Etichette();
        // The range check comes first, so an index outside the list gives null instead of reading
        // past its end.
        return indice >= 0 && indice < e.size() ? QAccessible::queryAccessibleInterface(e[indice]) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* figlio) const override {
        if (!figlio) return -1;
        // An object that is not a label casts to null, which is not found in a list of labels, so
        // the answer is -1, as for a label from elsewhere.
        return static_cast<int>(Tabella()->Etichette().indexOf(qobject_cast<QLabel*>(figlio->object())));
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        return Tabella()->hasFocus() ? cellAt(Tabella()->RigaCorrente(), Tabella()->ColonnaCorrente()) : nullptr;
    }

    // The heading row is not a row of the table: it holds the column headers.
    [[nodiscard]] int columnCount() const override { return Tabella()->Colonne(); }
    [[nodiscard]] int rowCount() const override { return Tabella()->Righe(); }
    // Row 0 is the first row under the headings. A position for which the widget returns no label
    // gives null.
    [[nodiscard]] QAccessibleInterface* cellAt(int riga, int colonna) const override {
        QLabel* l = Tabella()->Cella(riga, colonna);
        return l ? QAccessible::queryAccessibleInterface(l) : nullptr;
    }
    [[nodiscard]] QString columnDescription(int colonna) const override {
        // The headings come first among the children, so a column number is also the child index
        // of its heading. Without the upper bound, column 4 of a four-column table would return
        // the name of the first cell below.
        QAccessibleInterface* i = colonna >= 0 && colonna < columnCount() ? child(colonna) : nullptr;
        return i ? i->text(QAccessible::Name) : QString();
    }
    [[nodiscard]] QString rowDescription(int riga) const override {
        QAccessibleInterface* i = cellAt(riga, 0);
        return i ? i->text(QAccessible::Name) : QString();
    }
    [[nodiscard]] QAccessibleInterface* caption() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* summary() const override { return nullptr; }

    // Nothing in it can be selected.
    [[nodiscard]] int selectedCellCount() const override { return 0; }
    [[nodiscard]] QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    [[nodiscard]] int selectedColumnCount() const override { return 0; }
    [[nodiscard]] int selectedRowCount() const override { return 0; }
    [[nodiscard]] QList<int> selectedColumns() const override { return {}; }
    [[nodiscard]] QList<int> selectedRows() const override { return {}; }
    [[nodiscard]] bool isColumnSelected(int) const override { return false; }
    [[nodiscard]] bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast holds because Fabbrica creates this class for TabellaCodice objects.
    [[nodiscard]] TabellaCodice* Tabella() const { return static_cast<TabellaCodice*>(widget()); }
};

// One label of the table: a column header in the heading row, a cell below.
class CellaAccessibile : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    // Turns the flat label index into a position, with -1 as the row of a heading. With 4 columns,
    // index 2 is a column header at row -1, column 2; index 9 is a cell at row 9 / 4 - 1 = 1,
    // column 9 % 4 = 1. The column count must not be zero.
    CellaAccessibile(QLabel* l, int indice, int colonne)
        : QAccessibleWidget(l, indice < colonne ? QAccessible::ColumnHeader : QAccessible::Cell),
          riga_(indice / colonne - 1),
          colonna_(indice % colonne) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        // A heading falls through to the base class, so it is not offered as a table cell and its
        // row of -1 is not reported through that interface.
        if (t == QAccessible::TableCellInterface && riga_ >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        // An accessible name set on the label wins; the visible text fills in when there is none.
        if (t == QAccessible::Name && s.isEmpty()) s = static_cast<QLabel*>(widget())->text();
        return s;
    }
    // The table's focus is on one cell at a time.
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (riga_ < 0) return s;
        const TabellaCodice* t = Codice();
        s.focusable = true;
        // Keyboard focus belongs to the table widget, so a cell's focus is worked out from the
        // table's current position. This must agree with focusChild() of the table, which picks
        // its cell from the same values.
        s.focused = t->hasFocus() && t->RigaCorrente() == riga_ && t->ColonnaCorrente() == colonna_;
        return s;
    }

    [[nodiscard]] bool isSelected() const override { return false; }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* h = table() ? table()->child(colonna_) : nullptr;
        return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
    }
    // The colour's name, for every cell beside it.
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override {
        // The first column holds the row headers themselves, so its cells have none.
        if (colonna_ == 0) return {};
        QLabel* l = Codice()->Cella(riga_, 0);
        return l ? QList<QAccessibleInterface*>{QAccessible::queryAccessibleInterface(l)}
                 : QList<QAccessibleInterface*>{};
    }
    [[nodiscard]] int columnIndex() const override { return colonna_; }
    [[nodiscard]] int rowIndex() const override { return riga_; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    }

private:
    // Relies on the label staying a direct child of the table, which Fabbrica checks before
    // creating the cell.
    [[nodiscard]] TabellaCodice* Codice() const { return static_cast<TabellaCodice*>(widget()->parentWidget()); }

    // Set once in the constructor, so the position is right only while the label order and column
    // count stay the same.
    int riga_;
    int colonna_;
};

// Qt passes the class name from the meta-object, namespace included, so renaming a class means
// changing its string here too. Null leaves the object to Qt's other factories.
QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto) {
    // A window of Qt::Window kind with no class of its own would be a bare
    // client area; the name is its title, as for any top-level widget.
    if (classe == QLatin1String("tarvelo::FinestraSecondaria")) {
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Dialog);
    }
    if (classe == QLatin1String("tarvelo::TabellaCodice")) {
        return new TabellaAccessibile(static_cast<TabellaCodice*>(oggetto));
    }
    // Labels across the whole application arrive here; those outside the table's list must drop
    // through to null. Qt keeps the interface it first obtains for an object, so a label has to be
    // in Etichette() before it is first queried.
    if (classe == QLatin1String("QLabel")) {
        auto* l = static_cast<QLabel*>(oggetto);
        if (auto* t = qobject_cast<TabellaCodice*>(l->parentWidget())) {
            const auto indice = t->Etichette().indexOf(l);
            if (indice >= 0) return new CellaAccessibile(l, static_cast<int>(indice), t->Colonne());
        }
    }
    return nullptr;
}

}  // namespace

void InstallaAccessibilitaFinestre() {
    // The static's initialiser runs on the first call alone, so calling this again does nothing.
    // Call it before the windows are first queried, since interfaces already created are not
    // replaced.
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)installata;
}

}  // namespace tarvelo
