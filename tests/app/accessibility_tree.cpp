// SPDX-License-Identifier: GPL-2.0-or-later
// The accessibility tree written out as a screen reader's bridge would list it.
#include "accessibility_tree.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QMetaEnum>
#include <QStringList>

#include <utility>

namespace tarvelo::test {

namespace {

// Lists the flags that are set, in the table's order and separated by spaces, so the same state
// gives the same text. A focusable node that has the focus gives "focusable focused"; with none of
// these flags set the result is empty and Scrivi prints {}.
QString Stati(const QAccessible::State& s) {
    const std::pair<bool, const char*> voci[] = {
        {s.disabled != 0, "disabled"},   {s.selected != 0, "selected"},     {s.focusable != 0, "focusable"},
        {s.focused != 0, "focused"},     {s.pressed != 0, "pressed"},       {s.checkable != 0, "checkable"},
        {s.checked != 0, "checked"},     {s.readOnly != 0, "readOnly"},     {s.invisible != 0, "invisible"},
        {s.offscreen != 0, "offscreen"}, {s.selectable != 0, "selectable"}, {s.active != 0, "active"},
        {s.modal != 0, "modal"},         {s.editable != 0, "editable"},     {s.defaultButton != 0, "default"},
        {s.multiLine != 0, "multiLine"}, {s.movable != 0, "movable"},       {s.sizeable != 0, "sizeable"},
    };
    QStringList r;
    for (const auto& [acceso, nome] : voci) {
        if (acceso) r << QString::fromLatin1(nome);
    }
    return r.join(QLatin1Char(' '));
}

// An empty list gives an empty string, so a cell without headers still prints its brackets.
QString Nomi(const QList<QAccessibleInterface*>& celle) {
    QStringList r;
    for (QAccessibleInterface* c : celle) r << c->text(QAccessible::Name);
    return r.join(QStringLiteral(", "));
}

// Appends the node's own line before descending, so a parent stands above its children and each
// level adds two spaces. The node must not be null: both callers test it first.
void Scrivi(QAccessibleInterface* nodo, int livello, QStringList& righe) {
    const QMetaEnum ruoli = QMetaEnum::fromType<QAccessible::Role>();
    QString riga = QString(livello * 2, QLatin1Char(' '));
    // A role value with no enumerator has a null key, which becomes an empty string here.
    riga += QString::fromLatin1(ruoli.valueToKey(nodo->role()));
    riga += QStringLiteral(" \"%1\"").arg(nodo->text(QAccessible::Name));
    if (const QString d = nodo->text(QAccessible::Description); !d.isEmpty())
        riga += QStringLiteral(" — \"%1\"").arg(d);
    if (QAccessibleActionInterface* a = nodo->actionInterface()) {
        riga += QStringLiteral(" actions[%1]").arg(a->actionNames().join(QStringLiteral(", ")));
    }
    riga += QStringLiteral(" {%1}").arg(Stati(nodo->state()));
    if (QAccessibleTableInterface* t = nodo->tableInterface()) {
        riga += QStringLiteral(" table %1×%2").arg(t->rowCount()).arg(t->columnCount());
    }
    if (QAccessibleTableCellInterface* c = nodo->tableCellInterface()) {
        // Both header lists go in with one arg call, so a header whose own name holds %4 is
        // printed as it is and not filled in.
        riga += QStringLiteral(" cell(%1,%2) row header [%3] column header [%4]")
                    .arg(c->rowIndex())
                    .arg(c->columnIndex())
                    .arg(Nomi(c->rowHeaderCells()), Nomi(c->columnHeaderCells()));
    }
    righe << riga;
    for (int i = 0; i < nodo->childCount(); ++i) {
        if (QAccessibleInterface* figlio = nodo->child(i)) Scrivi(figlio, livello + 1, righe);
    }
}

}  // namespace

// A null root gives an empty string, and no line break follows the last line.
QString AlberoAccessibile(QAccessibleInterface* radice) {
    QStringList righe;
    if (radice) Scrivi(radice, 0, righe);
    return righe.join(QLatin1Char('\n'));
}

// The platform integration belongs to the application object, so a QGuiApplication must exist
// before this is called.
void AttivaAccessibilita() {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

}  // namespace tarvelo::test
