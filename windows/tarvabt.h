// SPDX-License-Identifier: GPL-2.0-or-later
// The window "Informazioni su Tarvelo".
#pragma once

#include "secondary_window.h"

namespace tarvelo {

class TAboutBox : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};

}  // namespace tarvelo
