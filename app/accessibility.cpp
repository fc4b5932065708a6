// SPDX-License-Identifier: GPL-2.0-or-later
// What assistive technology hears of the main window's own widgets.
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "shape.h"

namespace tarvelo {

namespace {

// Gives Qt's accessibility layer its own interfaces for the shapes, the spins and the client area.
// A factory picks the interface by class name: a band becomes a button whose actions emit premuto,
// and any other shape gets no role and an invisible state. A client carrying the property below
// lists its children without those other shapes. Qt keeps an interface once it is made, so the
// factory and the mark must be in place before the client is first queried.
constexpr const char* SenzaDisegno = "tarvelo_senza_disegno";

// False for null and for any object that is not a TShape, so labels, edits and spins stay in the
// tree.
bool Disegno(const QObject* o) {
    const auto* s = qobject_cast<const TShape*>(o);
    return s && !s->Banda();
}

// "Press" is the left button's step; the right button's has its own action.
class BandaAccessibile : public QAccessibleWidget {
public:
    explicit BandaAccessibile(TShape* s) : QAccessibleWidget(s, QAccessible::Button) {}

    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{pressAction(), Indietro()} + QAccessibleWidget::actionNames();
    }
    [[nodiscard]] QString localizedActionName(const QString& azione) const override {
        // The action's identifier is already readable text, so it is returned as it stands.
        return azione == Indietro() ? azione : QAccessibleWidget::localizedActionName(azione);
    }
    [[nodiscard]] QString localizedActionDescription(const QString& azione) const override {
        if (azione == pressAction()) return QStringLiteral("Porta la banda al colore successivo");
        if (azione == Indietro()) return QStringLiteral("Porta la banda al colore precedente");
        return QAccessibleWidget::localizedActionDescription(azione);
    }
    // Only reports the keys to assistive technology; it binds nothing.
    [[nodiscard]] QStringList keyBindingsForAction(const QString& azione) const override {
        if (azione == pressAction()) return {QStringLiteral("Space")};
        if (azione == Indietro()) return {QStringLiteral("Shift+Space")};
        return QAccessibleWidget::keyBindingsForAction(azione);
    }
    void doAction(const QString& azione) override {
        // The cast holds because the constructor accepts only a TShape.
        auto* banda = static_cast<TShape*>(widget());
        if (azione == pressAction()) {
            Q_EMIT banda->premuto(MouseButton::Left);
        } else if (azione == Indietro()) {
            Q_EMIT banda->premuto(MouseButton::Right);
        } else {
            QAccessibleWidget::doAction(azione);
        }
    }

private:
    static QString Indietro() { return QStringLiteral("Colore precedente"); }
};

// Drawn for the eye only.
class DisegnoAccessibile : public QAccessibleWidget {
public:
    explicit DisegnoAccessibile(QWidget* w) : QAccessibleWidget(w, QAccessible::NoRole) {}
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        return s;
    }
};

// The client area, whose children are the controls less the drawing.
class ClientAccessibile : public QAccessibleWidget {
public:
    explicit ClientAccessibile(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}

    [[nodiscard]] int childCount() const override { return static_cast<int>(Figli().size()); }
    [[nodiscard]] QAccessibleInterface* child(int indice) const override {
        const QList<QWidget*> f = Figli();
        if (indice < 0 || indice >= f.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(f[indice]);
    }
    // An interface without a widget casts to null, which Figli never holds, so it gives -1, as
    // does a filtered shape.
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* figlio) const override {
        if (!figlio) return -1;
        return static_cast<int>(Figli().indexOf(qobject_cast<QWidget*>(figlio->object())));
    }

private:
    // Rebuilt on each call and shared by the three methods above, so count and indices agree. With
    // children shape, band, shape, label it holds band and label: childCount is 2, child(1) is the
    // label and child(2) is null.
    [[nodiscard]] QList<QWidget*> Figli() const {
        QList<QWidget*> r;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !Disegno(w)) r << w;
        }
        return r;
    }
};

// Qt tries the object's class name, then its base classes' names, so these strings must match the
// qualified names exactly. Null leaves the object to Qt's other factories; a returned interface
// belongs to Qt.
QAccessibleInterface* Fabbrica(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("tarvelo::TShape")) {
        auto* s = static_cast<TShape*>(oggetto);
        if (s->Banda()) return new BandaAccessibile(s);
        return new DisegnoAccessibile(s);
    }
    // A spin is the group of its two arrows.
    if (classe == QLatin1String("tarvelo::TSpinButton")) {
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Grouping);
    }
    if (classe == QLatin1String("QWidget") && oggetto->property(SenzaDisegno).toBool()) {
        return new ClientAccessibile(static_cast<QWidget*>(oggetto));
    }
    return nullptr;
}

}  // namespace

void InstallaAccessibilita() {
    // The static's initialiser runs once, so later calls install nothing.
    static const bool installata = [] {
        QAccessible::installFactory(Fabbrica);
        return true;
    }();
    (void)installata;
}

void FiltraDisegno(QWidget* client) {
    client->setProperty(SenzaDisegno, true);
}

}  // namespace tarvelo
