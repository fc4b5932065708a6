// SPDX-License-Identifier: GPL-2.0-or-later
// The tooltip a band shows while it has the keyboard's focus.
#include "keyboard_tooltip.h"

#include <QScreen>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QToolTip>

namespace tarvelo {

// The band is the label's parent, so Qt deletes the label with it, yet Qt::ToolTip makes the label
// a window of its own, placed in global coordinates.
SuggerimentoTastiera::SuggerimentoTastiera(QWidget* banda)
    : QLabel(banda, Qt::ToolTip | Qt::BypassGraphicsProxyWidget), banda_(banda) {
    setObjectName(QStringLiteral("SuggerimentoTastiera"));
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setIndent(1);
    setTextFormat(Qt::PlainText);
    // The style's hint runs from 0 to 255, the window's opacity from 0 to 1: 255 gives 1.0.
    setWindowOpacity(style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this) / 255.0);
}

void SuggerimentoTastiera::Mostra() {
    setText(banda_->toolTip());
    // Must precede the rectangle below, which takes its size from the label.
    adjustSize();
    // Under the band's left edge, kept on its screen.
    QRect r(banda_->mapToGlobal(QPoint(0, banda_->height() + 2)), size());
    if (const QScreen* schermo = banda_->screen()) {
        const QRect area = schermo->availableGeometry();
        if (r.right() > area.right()) r.moveRight(area.right());
        // Flips above the band rather than covering it: with the band's top at 1000, the tooltip's
        // bottom goes to 998.
        if (r.bottom() > area.bottom()) r.moveBottom(banda_->mapToGlobal(QPoint(0, 0)).y() - 2);
    }
    move(r.topLeft());
    show();
}

void SuggerimentoTastiera::paintEvent(QPaintEvent* event) {
    {
        // The block destroys this painter before QLabel opens its own on the same widget; the
        // panel comes first, so the text lies over it.
        QStylePainter p(this);
        QStyleOptionFrame o;
        o.initFrom(this);
        p.drawPrimitive(QStyle::PE_PanelTipLabel, o);
    }
    QLabel::paintEvent(event);
}

}  // namespace tarvelo
