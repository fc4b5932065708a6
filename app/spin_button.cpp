// SPDX-License-Identifier: GPL-2.0-or-later
// Two arrow buttons that repeat while held, beside an edit.
#include "spin_button.h"

#include <QToolButton>

namespace tarvelo {

namespace {

QToolButton* Freccia(Qt::ArrowType tipo, const QString& nome, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(nome);
    b->setArrowType(tipo);
    b->setFocusPolicy(Qt::NoFocus);
    // Each repetition emits clicked, and so does the release: held for 650 ms, an arrow clicks at
    // about 400, 500 and 600 ms and once more when let go, four steps in all.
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
    // The lower arrow takes the odd pixel: a height of 25 gives 12 above and 13 below, with no gap
    // at the bottom.
    giu_->setGeometry(0, meta, width(), height() - meta);
}

}  // namespace tarvelo
