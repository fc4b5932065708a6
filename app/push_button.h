// SPDX-License-Identifier: GPL-2.0-or-later
// A push button of the main window that Enter clicks as Space does.
#pragma once

#include <QPushButton>

namespace tarvelo {

// Qt clicks a focused button on Enter only inside a dialog; the desktop the
// window comes from does it everywhere. The focus shows as on the bands.
class TPulsante : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The bands' focus ring, shown however the focus came.
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvelo
