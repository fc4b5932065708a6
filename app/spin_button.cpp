// SPDX-License-Identifier: GPL-2.0-or-later
// Two arrow buttons that repeat while held, beside an edit.
#include "spin_button.h"

#include <QStyleOptionToolButton>
#include <QToolButton>

#include "style.h"

namespace tarvelo {

namespace {

// Large, its bevel and arrow take a fifth of a millisecond to paint: it keeps
// its pictures as the buttons with large text do.
class TFreccia : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override {
        CacheQuadri* quadri = TStile::QuadriDi(this);
        if (!quadri) {
            QToolButton::paintEvent(event);
            return;
        }
        // Everything the style paints a tool button from.
        QStyleOptionToolButton o;
        initStyleOption(&o);
        const QString aspetto = QStringLiteral("freccia|%1|%2|%3|%4|%5|")
                                    .arg(int(o.arrowType))
                                    .arg(int(o.toolButtonStyle))
                                    .arg(int(o.features))
                                    .arg(int(o.subControls))
                                    .arg(int(o.activeSubControls)) +
                                AspettoOpzione(o);
        quadri->Dipingi(this, *event, aspetto, [this, event] { QToolButton::paintEvent(event); });
    }
};

QToolButton* Freccia(Qt::ArrowType tipo, const QString& nome, QWidget* parent) {
    auto* b = new TFreccia(parent);
    b->setObjectName(nome);
    b->setArrowType(tipo);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(TSpinButton::RitardoRipetizione);
    b->setAutoRepeatInterval(TSpinButton::IntervalloRipetizione);
    return b;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent),
      su_(Freccia(Qt::UpArrow, QStringLiteral("su"), this)),
      giu_(Freccia(Qt::DownArrow, QStringLiteral("giu"), this)) {
    setFocusPolicy(Qt::NoFocus);
    connect(su_, &QToolButton::clicked, this, &TSpinButton::premutoSu);
    connect(giu_, &QToolButton::clicked, this, &TSpinButton::premutoGiu);
}

void TSpinButton::resizeEvent(QResizeEvent*) {
    const int meta = height() / 2;
    su_->setGeometry(0, 0, width(), meta);
    giu_->setGeometry(0, meta, width(), height() - meta);
}

}  // namespace tarvelo
