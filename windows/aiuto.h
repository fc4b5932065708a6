// SPDX-License-Identifier: GPL-2.0-or-later
// The window "Come usare Tarvelo".
#pragma once

#include "secondary_window.h"

namespace tarvelo {

class THelpForm : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);
};

}  // namespace tarvelo
