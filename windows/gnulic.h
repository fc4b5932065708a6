// SPDX-License-Identifier: GPL-2.0-or-later
// The window "GNU General Public License".
#pragma once

#include "secondary_window.h"

namespace tarvelo {

class TGNULicFrm : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TGNULicFrm(QWidget* parent = nullptr);
};

}  // namespace tarvelo
