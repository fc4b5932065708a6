// SPDX-License-Identifier: GPL-2.0-or-later
// The about window.
#pragma once

#include "secondary_window.h"

// Declares a secondary window that holds one button and overrides its base's Costruisci() and Qt's
// show event.
class QPushButton;

namespace tarvelo {

class TAboutBox : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void OKButtonClick();

protected:
    void Costruisci() override;
    void showEvent(QShowEvent* event) override;

private:
    // Null until assigned, so earlier code must not dereference it.
    QPushButton* OKButton = nullptr;
};

}  // namespace tarvelo
