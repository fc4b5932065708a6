// SPDX-License-Identifier: GPL-2.0-or-later
// The reference windows as assistive technology sees them: dialogs named by
// their titles, and the colour-code table a table of cells with headers.
#include "window_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace tarvelo {

namespace {

constexpr const char* Colonne = "tarvelo_colonne_tabella";

int ColonneDi(const QWidget* w) {
    return w ? w->property(Colonne).toInt() : 0;
}

QList<QLabel*> Etichette(const QWidget* tabella) {
    return tabella->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
}

class TabellaAccessibile : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TabellaAccessibile(QWidget* w) : QAccessibleWidget(w, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    [[nodiscard]] int childCount() const override { return static_cast<int>(Etichette(widget()).size()); }
    [[nodiscard]] QAccessibleInterface* child(int indice) const override {
        const QList<QLabel*> e = Etichette(widget());
        return indice >= 0 && indice < e.size() ? QAccessible::queryAccessibleInterface(e[indice]) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* figlio) const override {
        return figlio ? static_cast<int>(Etichette(widget()).indexOf(qobject_cast<QLabel*>(figlio->object()))) : -1;
    }

    // The heading row is not a row of the table: it holds the column headers.
    [[nodiscard]] int columnCount() const override { return ColonneDi(widget()); }
    [[nodiscard]] int rowCount() const override {
        const int c = columnCount();
        return c > 0 ? childCount() / c - 1 : 0;
    }
    [[nodiscard]] QAccessibleInterface* cellAt(int riga, int colonna) const override {
        if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= columnCount()) return nullptr;
        return child((riga + 1) * columnCount() + colonna);
    }
    [[nodiscard]] QString columnDescription(int colonna) const override {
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
};

// One label of the table: a column header in the heading row, a cell below.
class CellaAccessibile : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    CellaAccessibile(QLabel* l, int indice, int colonne)
        : QAccessibleWidget(l, indice < colonne ? QAccessible::ColumnHeader : QAccessible::Cell),
          riga_(indice / colonne - 1),
          colonna_(indice % colonne) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TableCellInterface && riga_ >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty()) s = static_cast<QLabel*>(widget())->text();
        return s;
    }

    [[nodiscard]] bool isSelected() const override { return false; }
    [[nodiscard]] QList<QAccessibleInterface*> columnHeaderCells() const override {
        QAccessibleInterface* t = Tabella();
        QAccessibleInterface* h = t ? t->child(colonna_) : nullptr;
        return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
    }
    // The colour's name, for every cell beside it.
    [[nodiscard]] QList<QAccessibleInterface*> rowHeaderCells() const override {
        if (colonna_ == 0) return {};
        QAccessibleInterface* t = Tabella();
        QAccessibleInterface* h = t && t->tableInterface() ? t->tableInterface()->cellAt(riga_, 0) : nullptr;
        return h ? QList<QAccessibleInterface*>{h} : QList<QAccessibleInterface*>{};
    }
    [[nodiscard]] int columnIndex() const override { return colonna_; }
    [[nodiscard]] int rowIndex() const override { return riga_; }
    [[nodiscard]] int columnExtent() const override { return 1; }
    [[nodiscard]] int rowExtent() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* table() const override { return Tabella(); }

private:
    [[nodiscard]] QAccessibleInterface* Tabella() const {
        return QAccessible::queryAccessibleInterface(widget()->parentWidget());
    }

    int riga_;
    int colonna_;
};

QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto) {
    auto* w = qobject_cast<QWidget*>(oggetto);
    if (!w) return nullptr;
    // A window of Qt::Window kind with no class of its own would be a bare
    // client area; the name is its title, as for any top-level widget.
    if (classe == QLatin1String("tarvelo::FinestraSecondaria")) return new QAccessibleWidget(w, QAccessible::Dialog);
    if (classe == QLatin1String("QWidget") && ColonneDi(w) > 0) return new TabellaAccessibile(w);
    if (classe == QLatin1String("QLabel") && ColonneDi(w->parentWidget()) > 0) {
        auto* l = static_cast<QLabel*>(w);
        const auto indice = Etichette(w->parentWidget()).indexOf(l);
        if (indice >= 0) return new CellaAccessibile(l, static_cast<int>(indice), ColonneDi(w->parentWidget()));
    }
    return nullptr;
}

}  // namespace

void InstallaAccessibilitaFinestre() {
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)installata;
}

void SegnaTabella(QWidget* tabella, int colonne) {
    InstallaAccessibilitaFinestre();
    tabella->setProperty(Colonne, colonne);
}

}  // namespace tarvelo
