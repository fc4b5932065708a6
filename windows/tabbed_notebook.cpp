// SPDX-License-Identifier: GPL-2.0-or-later
// A tabbed notebook whose tabs stand in rows, the row of the open page nearest to it.
#include "tabbed_notebook.h"

#include <QMouseEvent>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QVBoxLayout>

namespace tarvelo {

RigaSchede::RigaSchede(int primo, QWidget* parent) : QWidget(parent), primo_(primo) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RigaSchede::Aggiungi(const QString& titolo) {
    titoli_ << titolo;
    updateGeometry();
    update();
}

void RigaSchede::ImpostaCorrente(int indice) {
    corrente_ = indice;
    update();
}

QRect RigaSchede::Scheda(int i) const {
    // The tabs share the row's width evenly, as the classic notebook's did.
    const int n = static_cast<int>(titoli_.size());
    if (n == 0 || i < 0 || i >= n) return {};
    const int sinistra = width() * i / n;
    const int destra = width() * (i + 1) / n;
    return {sinistra, 0, destra - sinistra, height()};
}

QSize RigaSchede::sizeHint() const {
    int larghezza = 0;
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
        o.position = titoli_.size() == 1 ? QStyleOptionTab::OnlyOneTab
                     : i == 0             ? QStyleOptionTab::Beginning
                     : i == titoli_.size() - 1 ? QStyleOptionTab::End
                                               : QStyleOptionTab::Middle;
        if (i == corrente_) o.state |= QStyle::State_Selected;
        p.drawControl(QStyle::CE_TabBarTab, o);
    }
}

void RigaSchede::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < static_cast<int>(titoli_.size()); ++i) {
        if (Scheda(i).contains(event->position().toPoint())) {
            Q_EMIT scelta(primo_ + i);
            return;
        }
    }
}

TabbedNotebook::TabbedNotebook(int perRiga, QWidget* parent)
    : QWidget(parent), perRiga_(perRiga), pagine_(new QStackedWidget(this)), layout_(new QVBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(pagine_, 1);
}

void TabbedNotebook::AggiungiPagina(const QString& titolo, QWidget* pagina) {
    const int indice = pagine_->count();
    if (indice % perRiga_ == 0) {
        auto* riga = new RigaSchede(indice, this);
        connect(riga, &RigaSchede::scelta, this, &TabbedNotebook::ImpostaPagina);
        righe_.push_back(riga);
    }
    righe_.back()->Aggiungi(titolo);
    pagine_->addWidget(pagina);
    if (corrente_ < 0) {
        ImpostaPagina(indice);
    } else {
        Ordina();
    }
}

int TabbedNotebook::NumeroPagine() const { return pagine_->count(); }

QString TabbedNotebook::Titolo(int indice) const {
    if (indice < 0 || indice >= NumeroPagine()) return {};
    return righe_[static_cast<std::size_t>(indice / perRiga_)]->Titoli()[indice % perRiga_];
}

QWidget* TabbedNotebook::Contenuto(int indice) const { return pagine_->widget(indice); }

QRect TabbedNotebook::RettangoloScheda(int indice) const {
    if (indice < 0 || indice >= NumeroPagine()) return {};
    const RigaSchede* riga = righe_[static_cast<std::size_t>(indice / perRiga_)];
    return riga->Scheda(indice % perRiga_).translated(riga->pos());
}

void TabbedNotebook::ImpostaFontSchede(const QFont& font) {
    for (RigaSchede* r : righe_) r->setFont(font);
}

void TabbedNotebook::ImpostaPagina(int indice) {
    if (indice < 0 || indice >= NumeroPagine() || indice == corrente_) return;
    corrente_ = indice;
    pagine_->setCurrentIndex(indice);
    Ordina();
}

void TabbedNotebook::Ordina() {
    // The row holding the open page stands just above it, the others above in order.
    const auto rigaCorrente = static_cast<std::size_t>(corrente_ < 0 ? 0 : corrente_ / perRiga_);
    for (RigaSchede* r : righe_) layout_->removeWidget(r);
    int posto = 0;
    for (std::size_t i = 0; i < righe_.size(); ++i) {
        RigaSchede* r = righe_[i];
        const bool attiva = i == rigaCorrente;
        r->ImpostaCorrente(attiva ? corrente_ - r->Primo() : -1);
        if (!attiva) layout_->insertWidget(posto++, r);
    }
    if (!righe_.empty()) layout_->insertWidget(posto, righe_[rigaCorrente]);
}

}  // namespace tarvelo
