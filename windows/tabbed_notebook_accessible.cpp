// SPDX-License-Identifier: GPL-2.0-or-later
// The notebook's tabs as assistive technology sees them: a page tab list per
// row, a page tab per page, the open one selected.
#include "tabbed_notebook_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "tabbed_notebook.h"

namespace tarvelo {

namespace {

// One tab: no widget of its own, it lives in its row.
class SchedaAccessibile : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The index counts within the row, not within the notebook.
    SchedaAccessibile(RigaSchede* riga, int indice) : riga_(riga), indice_(indice) {}

    // Assistive technology may still hold this interface after the row is gone, so the other
    // methods check here, or check the row, before using it.
    [[nodiscard]] bool isValid() const override { return riga_ && indice_ < riga_->Titoli().size(); }
    // With no object behind it, the tab is registered by hand in RigaAccessibile::child and
    // deleted by the row's interface.
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return riga_ ? riga_->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(riga_); }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? riga_->Titoli()[indice_] : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = riga_->Scheda(indice_);
        // Screen coordinates are expected here, while the row gives its own.
        return {riga_->mapToGlobal(r.topLeft()), r.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::PageTab; }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool aperta = riga_->Corrente() == indice_;
        s.selectable = true;
        s.selected = aperta;
        s.focusable = true;
        // The keyboard focus is really on the row; its open tab reports it.
        s.focused = aperta && riga_->hasFocus();
        s.invisible = !riga_->isVisible();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        // The cast matters: the action part is a second base with its own address, which a void
        // pointer to the whole object would not give.
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    [[nodiscard]] QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& azione) override {
        // Takes the same path as a click, through the row's signal to the notebook.
        if (azione == pressAction() && isValid()) riga_->Scegli(indice_);
    }
    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null by itself when the row is deleted.
    QPointer<RigaSchede> riga_;
    int indice_;
};

// Describes a row as a tab list whose children are made on request and kept by index, so that
// asking twice for a tab gives the same interface.
class RigaAccessibile : public QAccessibleWidget {
public:
    explicit RigaAccessibile(RigaSchede* riga) : QAccessibleWidget(riga, QAccessible::PageTabList) {}
    ~RigaAccessibile() override {
        // Qt ties the life of an interface to its object, and the tabs have none, so they are
        // removed here.
        for (const QAccessible::Id id : std::as_const(schede_)) QAccessible::deleteAccessibleInterface(id);
    }

    [[nodiscard]] int childCount() const override { return static_cast<int>(Riga()->Titoli().size()); }
    [[nodiscard]] QAccessibleInterface* child(int indice) const override {
        if (indice < 0 || indice >= childCount()) return nullptr;
        if (const auto id = schede_.constFind(indice); id != schede_.constEnd()) {
            return QAccessible::accessibleInterface(*id);
        }
        auto* scheda = new SchedaAccessibile(Riga(), indice);
        // Registration hands the interface to Qt and gives the id by which it is found again and
        // finally deleted.
        schede_.insert(indice, QAccessible::registerAccessibleInterface(scheda));
        return scheda;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* figlio) const override {
        // Only tabs already handed out by child() can match, so none is created here.
        for (auto it = schede_.constBegin(); it != schede_.constEnd(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == figlio) return it.key();
        }
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        // A row without the open page has -1 as its current tab, for which child() returns null.
        return Riga()->hasFocus() ? child(Riga()->Corrente()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        }
        return nullptr;
    }

private:
    [[nodiscard]] RigaSchede* Riga() const { return static_cast<RigaSchede*>(widget()); }
    // Mutable because child() is const in Qt's interface yet fills this store.
    mutable QHash<int, QAccessible::Id> schede_;
};

QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto) {
    // Qt passes the class name with its namespace, so the text must follow any renaming of the
    // class. Null for other classes leaves them to Qt's other factories.
    if (classe == QLatin1String("tarvelo::RigaSchede")) return new RigaAccessibile(static_cast<RigaSchede*>(oggetto));
    return nullptr;
}

}  // namespace

void InstallaAccessibilitaSchede() {
    // Each notebook calls this; the initialiser of a local static runs only the first time.
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)installata;
}

}  // namespace tarvelo
