// SPDX-License-Identifier: GPL-2.0-or-later
// The tooltip a band shows while it has the keyboard's focus.
#pragma once

#include <QLabel>

namespace tarvelo {

// Looks as Qt's tooltip does, but stays up while its band keeps the focus:
// Qt's own hides at every key, focus change and pointer crossing.
class SuggerimentoTastiera : public QLabel {
    Q_OBJECT
public:
    explicit SuggerimentoTastiera(QWidget* banda);

    // Shows the band's tooltip text under it, or updates the text shown.
    void Mostra();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* banda_;
};

}  // namespace tarvelo
