// SPDX-License-Identifier: GPL-2.0-or-later
// The grid of labels of the colour-code table, walked cell by cell from the keyboard.
#include "colour_table.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

#include "focus_ring.h"

namespace tarvelo {

namespace {

// Paints the ring of the current cell over the labels.
class Anello : public QWidget {
public:
    explicit Anello(TabellaCodice* tabella) : QWidget(tabella), tabella_(tabella) {
        // The ring covers the whole table. With this attribute childAt() in mousePressEvent passes
        // over it and finds the label below; otherwise each click would hit the ring.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const QLabel* l = tabella_->Cella(tabella_->RigaCorrente(), tabella_->ColonnaCorrente());
        // Cella gives null while the table has no such label, and the ring is drawn only while the
        // table has the focus.
        if (!l || !tabella_->hasFocus()) return;
        QPainter p(this);
        DisegnaAnelloFuoco(p, l->geometry());
    }

private:
    TabellaCodice* tabella_;
};

}  // namespace

TabellaCodice::TabellaCodice(int colonne, QWidget* parent) : QWidget(parent), colonne_(colonne) {
    setFocusPolicy(Qt::StrongFocus);
    // The new child reaches childEvent before the pointer is assigned, hence the test of anello_
    // there.
    anello_ = new Anello(this);
}

QList<QLabel*> TabellaCodice::Etichette() const {
    // The order of the children fixes each label's cell. The ring is a child too but no QLabel, so
    // raising it leaves the indices alone.
    return findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
}

int TabellaCodice::Righe() const {
    // The heading row is taken off: 65 labels in 5 columns give 13 - 1 = 12. Without labels the
    // result is -1, which Cella and ImpostaCorrente allow for.
    return colonne_ > 0 ? static_cast<int>(Etichette().size()) / colonne_ - 1 : 0;
}

QLabel* TabellaCodice::Cella(int riga, int colonna) const {
    if (riga < 0 || riga >= Righe() || colonna < 0 || colonna >= colonne_) return nullptr;
    // One row is added to pass the heading: with 5 columns, row 2 and column 1 are label (2 + 1) *
    // 5 + 1 = 16.
    return Etichette()[(riga + 1) * colonne_ + colonna];
}

void TabellaCodice::ImpostaCorrente(int riga, int colonna) {
    // The inner max keeps the upper bound from falling below 0, as std::clamp requires.
    riga = std::clamp(riga, 0, std::max(0, Righe() - 1));
    colonna = std::clamp(colonna, 0, std::max(0, colonne_ - 1));
    // An arrow pressed at the edge ends here, with no repaint and no second announcement.
    if (riga == riga_ && colonna == colonna_) return;
    riga_ = riga;
    colonna_ = colonna;
    anello_->update();
    if (hasFocus()) Annuncia();
}

void TabellaCodice::Annuncia() const {
    if (QLabel* l = Cella(riga_, colonna_)) {
        QAccessibleEvent e(l, QAccessible::Focus);
        QAccessible::updateAccessibility(&e);
    }
}

void TabellaCodice::keyPressEvent(QKeyEvent* event) {
    // Arrows on the numeric keypad carry an extra modifier, dropped here so that they work like
    // the others.
    const Qt::KeyboardModifiers mod = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mod == Qt::ControlModifier;
    if (mod == Qt::NoModifier || ctrl) {
        switch (event->key()) {
            case Qt::Key_Up:
                if (ctrl) break;
                ImpostaCorrente(riga_ - 1, colonna_);
                return;
            case Qt::Key_Down:
                if (ctrl) break;
                ImpostaCorrente(riga_ + 1, colonna_);
                return;
            case Qt::Key_Left:
                if (ctrl) break;
                ImpostaCorrente(riga_, colonna_ - 1);
                return;
            case Qt::Key_Right:
                if (ctrl) break;
                ImpostaCorrente(riga_, colonna_ + 1);
                return;
            // Home and End along the row; with Ctrl, to the first or last cell.
            case Qt::Key_Home: ImpostaCorrente(ctrl ? 0 : riga_, 0); return;
            case Qt::Key_End: ImpostaCorrente(ctrl ? Righe() - 1 : riga_, colonne_ - 1); return;
            default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

void TabellaCodice::mousePressEvent(QMouseEvent* event) {
    const auto indice = Etichette().indexOf(qobject_cast<QLabel*>(childAt(event->position().toPoint())));
    // A click between labels gives -1 and one on the heading gives less than colonne_, so neither
    // moves the cell. With 5 columns, label 16 gives row 16 / 5 - 1 = 2 and column 1.
    if (indice >= colonne_)
        ImpostaCorrente(static_cast<int>(indice) / colonne_ - 1, static_cast<int>(indice) % colonne_);
    QWidget::mousePressEvent(event);
}

void TabellaCodice::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    anello_->update();
    Annuncia();
}

void TabellaCodice::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    anello_->update();
}

void TabellaCodice::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    // The ring stays over every label added.
    if (event->added() && anello_ && event->child() != anello_) anello_->raise();
}

void TabellaCodice::resizeEvent(QResizeEvent*) {
    // Having the table's own rectangle, the ring can use a label's geometry without converting it.
    anello_->setGeometry(rect());
}

}  // namespace tarvelo
