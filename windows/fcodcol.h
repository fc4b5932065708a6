// SPDX-License-Identifier: GPL-2.0-or-later
// The table of the resistor colour code.
#pragma once

#include "secondary_window.h"

namespace tarvelo {

// Five columns and thirteen rows of labels, a fixed table of its own: it
// reads nothing of the engine.
class TCodCol : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TCodCol(QWidget* parent = nullptr);

    void Button1Click();

protected:
    void Costruisci() override;
};

}  // namespace tarvelo
