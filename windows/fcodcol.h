// SPDX-License-Identifier: GPL-2.0-or-later
// The window "Codice a Colori per Resistori".
#pragma once

#include "secondary_window.h"

namespace tarvelo {

class TCodCol : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TCodCol(QWidget* parent = nullptr);
};

}  // namespace tarvelo
