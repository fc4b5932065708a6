// SPDX-License-Identifier: GPL-2.0-or-later
// The table of the resistor colour code.
#pragma once

#include "secondary_window.h"

class QPushButton;

namespace tarvelo {

// Five columns and thirteen rows of labels, a fixed table of its own: it
// reads nothing of the engine.
class TCodCol : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TCodCol(QWidget* parent = nullptr);

    static constexpr int NumeroEtichette = 65;

    void Button1Click();

private:
    QPushButton* Button1;
};

}  // namespace tarvelo
