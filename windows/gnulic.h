// SPDX-License-Identifier: GPL-2.0-or-later
// The licence the program is distributed under, in full.
#pragma once

#include "secondary_window.h"

class QPlainTextEdit;

namespace tarvelo {

class TGNULicFrm : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TGNULicFrm(QWidget* parent = nullptr);

    [[nodiscard]] QPlainTextEdit* Testo() {
        Prepara();
        return Memo1;
    }

protected:
    void Costruisci() override;

private:
    QPlainTextEdit* Memo1 = nullptr;
};

}  // namespace tarvelo
