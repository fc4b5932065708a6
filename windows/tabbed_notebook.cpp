// SPDX-License-Identifier: GPL-2.0-or-later
// A tabbed notebook whose tabs stand in rows, the row of the open page nearest to it.
#include "tabbed_notebook.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>

#include "tabbed_notebook_accessible.h"

namespace tarvelo {

// Splits a growing list of pages into rows of at most perRiga_ tabs above a stack that shows the
// open page. A row only draws its tabs and emits signals; the notebook holds the open page's
// number, and each change of it goes through ImpostaPagina, which switches the stack and has
// Ordina restack the rows and tell each its open tab. A page number divided by perRiga_ gives the
// row and the remainder gives the tab, so perRiga_ must be above zero and the rows are filled in
// order.
RigaSchede::RigaSchede(int primo, QWidget* parent) : QWidget(parent), primo_(primo) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Pagine"));
}

// Turns a position in the row into a page number: in a row whose primo_ is 4, tab 2 emits 6. An
// index outside the row emits nothing. corrente_ is not touched here; it changes when the notebook
// calls ImpostaCorrente back.
void RigaSchede::Scegli(int i) {
    if (i >= 0 && i < titoli_.size()) Q_EMIT scelta(primo_ + i);
}

void RigaSchede::Aggiungi(const QString& titolo) {
    titoli_ << titolo;
    updateGeometry();
    update();
}

void RigaSchede::ImpostaCorrente(int indice) {
    const bool cambiata = indice != corrente_;
    corrente_ = indice;
    // The row of the open page is the one the keyboard reaches.
    setFocusPolicy(indice >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    update();
    // Ordina calls this on each row, even when a page is merely added, so only a real change is
    // announced. The child index is the tab's position in the row, not the page number.
    if (cambiata && indice >= 0 && QAccessible::isActive()) {
        QAccessibleEvent scelta(this, QAccessible::Selection);
        scelta.setChild(indice);
        QAccessible::updateAccessibility(&scelta);
        if (hasFocus()) {
            QAccessibleEvent fuoco(this, QAccessible::Focus);
            fuoco.setChild(indice);
            QAccessible::updateAccessibility(&fuoco);
        }
    }
}

QRect RigaSchede::Scheda(int i) const {
    // The tabs share the row's width evenly, as the classic notebook's did.
    const int n = static_cast<int>(titoli_.size());
    if (n == 0 || i < 0 || i >= n) return {};
    // Both edges come from the same formula, multiplied before dividing, so neighbouring tabs meet
    // without gaps and the last one reaches the row's end. A width of 100 with 3 tabs gives edges
    // 0, 33, 66 and 100.
    const int sinistra = width() * i / n;
    const int destra = width() * (i + 1) / n;
    return {sinistra, 0, destra - sinistra, height()};
}

QSize RigaSchede::sizeHint() const {
    int larghezza = 0;
    // Each title gets one font height of room on either side.
    for (const QString& t : titoli_) larghezza += fontMetrics().horizontalAdvance(t) + 2 * fontMetrics().height();
    return {larghezza, fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_TabBarTabVSpace, nullptr, this)};
}

void RigaSchede::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    for (int i = 0; i < static_cast<int>(titoli_.size()); ++i) {
        QStyleOptionTab o;
        o.initFrom(this);
        o.rect = Scheda(i);
        o.text = titoli_[i];
        o.shape = QTabBar::RoundedNorth;
        o.position = titoli_.size() == 1       ? QStyleOptionTab::OnlyOneTab
                     : i == 0                  ? QStyleOptionTab::Beginning
                     : i == titoli_.size() - 1 ? QStyleOptionTab::End
                                               : QStyleOptionTab::Middle;
        if (i == corrente_) o.state |= QStyle::State_Selected;
        if (i == corrente_ && hasFocus()) o.state |= QStyle::State_HasFocus;
        p.drawControl(QStyle::CE_TabBarTab, o);
        if (i == corrente_ && hasFocus()) {
            QStyleOptionFocusRect f;
            f.initFrom(this);
            // Shown however the focus came, so that the keys' target is plain.
            f.state |= QStyle::State_KeyboardFocusChange;
            f.rect = o.rect.adjusted(3, 3, -3, -3);
            p.drawPrimitive(QStyle::PE_FrameFocusRect, f);
        }
    }
}

void RigaSchede::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is ignored so that the arrows of the numeric keypad work too. With Ctrl,
    // Shift or Alt held, the key goes on to the base class.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Left: Q_EMIT passo(Passo::Precedente); return;
            case Qt::Key_Right: Q_EMIT passo(Passo::Successiva); return;
            case Qt::Key_Home: Q_EMIT passo(Passo::Prima); return;
            case Qt::Key_End: Q_EMIT passo(Passo::Ultima); return;
            default: break;
        }
    }
    QWidget::keyPressEvent(event);
}

void RigaSchede::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus rectangle is drawn in paintEvent, so gaining or losing the focus needs a repaint.
    update();
}

void RigaSchede::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void RigaSchede::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < static_cast<int>(titoli_.size()); ++i) {
        // The hit test uses the same rectangles as the painting, so the two cannot drift apart.
        if (Scheda(i).contains(event->position().toPoint())) {
            Q_EMIT scelta(primo_ + i);
            return;
        }
    }
}

QuadernoSchede::QuadernoSchede(int perRiga, QWidget* parent)
    : QWidget(parent), perRiga_(perRiga), pagine_(new QStackedWidget(this)), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(pagine_, 1);
    InstallaAccessibilitaSchede();
    // The window-wide context lets these keys turn the pages wherever the focus is in the window,
    // not only on the tabs.
    const auto gira = [this](QKeySequence tasti, int verso) {
        auto* s = new QShortcut(tasti, this, nullptr, nullptr, Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, verso] { Gira(verso); });
    };
    gira(QKeySequence(Qt::CTRL | Qt::Key_Tab), +1);
    gira(QKeySequence(Qt::CTRL | Qt::Key_PageDown), +1);
    gira(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
    // Qt may report Shift+Tab as Backtab, so both forms are registered.
    gira(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1);
    gira(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

QWidget* QuadernoSchede::RigaCorrente() const {
    if (corrente_ < 0 || righe_.empty()) return nullptr;
    return righe_[static_cast<std::size_t>(corrente_ / perRiga_)];
}

// Stops at the ends, unlike Gira: on the last page Successiva asks for that same page, which
// ImpostaPagina ignores.
void QuadernoSchede::Muovi(RigaSchede::Passo passo) {
    switch (passo) {
        case RigaSchede::Passo::Precedente: ImpostaPagina(std::max(0, corrente_ - 1)); break;
        case RigaSchede::Passo::Successiva: ImpostaPagina(std::min(NumeroPagine() - 1, corrente_ + 1)); break;
        case RigaSchede::Passo::Prima: ImpostaPagina(0); break;
        case RigaSchede::Passo::Ultima: ImpostaPagina(NumeroPagine() - 1); break;
    }
}

void QuadernoSchede::Gira(int verso) {
    const int n = NumeroPagine();
    // In C++ the remainder of a negative number is negative, hence the added n: from page 0 of 5
    // going back, -1 % 5 is -1, and -1 + 5 gives 4, the last page.
    if (n > 0) ImpostaPagina(((corrente_ + verso) % n + n) % n);
}

// A new row starts whenever the count is a multiple of perRiga_: with 4 to a row, page 4 opens the
// second row and becomes its primo_. The first page added is opened at once; later ones leave the
// open page as it is.
void QuadernoSchede::AggiungiPagina(const QString& titolo, QWidget* pagina) {
    const int indice = pagine_->count();
    if (indice % perRiga_ == 0) {
        auto* riga = new RigaSchede(indice, this);
        connect(riga, &RigaSchede::scelta, this, &QuadernoSchede::ImpostaPagina);
        connect(riga, &RigaSchede::passo, this, &QuadernoSchede::Muovi);
        righe_.push_back(riga);
    }
    righe_.back()->Aggiungi(titolo);
    // Must come before ImpostaPagina, which refuses an index not yet counted in the stack.
    pagine_->addWidget(pagina);
    if (corrente_ < 0) {
        ImpostaPagina(indice);
    } else {
        Ordina();
    }
}

int QuadernoSchede::NumeroPagine() const {
    return pagine_->count();
}

QString QuadernoSchede::Titolo(int indice) const {
    if (indice < 0 || indice >= NumeroPagine()) return {};
    return righe_[static_cast<std::size_t>(indice / perRiga_)]->Titoli()[indice % perRiga_];
}

QWidget* QuadernoSchede::Contenuto(int indice) const {
    return pagine_->widget(indice);
}

QRect QuadernoSchede::RettangoloScheda(int indice) const {
    if (indice < 0 || indice >= NumeroPagine()) return {};
    const RigaSchede* riga = righe_[static_cast<std::size_t>(indice / perRiga_)];
    return riga->Scheda(indice % perRiga_).translated(riga->pos());
}

// Reaches only the rows that exist at the call; a row made by a later AggiungiPagina does not get
// this font.
void QuadernoSchede::ImpostaFontSchede(const QFont& font) {
    for (RigaSchede* r : righe_) r->setFont(font);
}

void QuadernoSchede::ImpostaPagina(int indice) {
    if (indice < 0 || indice >= NumeroPagine() || indice == corrente_) return;
    // The keyboard stays on the tabs when the open page moves to another row.
    const bool suSchede = std::any_of(righe_.begin(), righe_.end(), [](const RigaSchede* r) { return r->hasFocus(); });
    // Set before Ordina and RigaCorrente, which both work out the open row from it.
    corrente_ = indice;
    pagine_->setCurrentIndex(indice);
    Ordina();
    if (suSchede) RigaCorrente()->setFocus(Qt::OtherFocusReason);
}

void QuadernoSchede::Ordina() {
    // The row holding the open page stands just above it, the others above in order.
    const auto rigaCorrente = static_cast<std::size_t>(corrente_ < 0 ? 0 : corrente_ / perRiga_);
    // With the rows taken out, only the stack is left in the layout, so posto counts places from
    // the top. The rows remain children of the notebook. With three rows and the open page in row
    // 1, the order becomes 0, 2, 1, then the page.
    for (RigaSchede* r : righe_) layout_->removeWidget(r);
    int posto = 0;
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        RigaSchede* r = righe_[i];
        const bool attiva = i == rigaCorrente;
        // From page number to position in the row: page 6 in the row starting at 4 is tab 2. The
        // other rows get -1, which also takes them out of the focus order.
        r->ImpostaCorrente(attiva ? corrente_ - r->Primo() : -1);
        if (!attiva) layout_->insertWidget(posto++, r);
    }
    if (!righe_.empty()) layout_->insertWidget(posto, righe_[rigaCorrente]);
}

}  // namespace tarvelo
