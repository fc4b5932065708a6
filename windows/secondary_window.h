// SPDX-License-Identifier: GPL-2.0-or-later
// What every secondary window shares: created hidden, shown by the menu, hidden on close.
#pragma once

#include <QWidget>

namespace tarvelo {

// Lives from start-up to the end; closing it only hides it, so it is found as
// it was left when shown again.
class FinestraSecondaria : public QWidget {
    Q_OBJECT
public:
    FinestraSecondaria(const QString& nome, const QString& titolo, QWidget* parent = nullptr);

    // Shows the window; one already visible stays where it is, not raised.
    void Mostra();

private:
    bool giaMostrata_ = false;
};

}  // namespace tarvelo
