// SPDX-License-Identifier: GPL-2.0-or-later
// The SMD code window: a code to its value and a value to its codes, linked to the drawn resistor.
#pragma once

#include <optional>

#include "secondary_window.h"
#include "smd_code.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {

class CollegamentoResistore;

// A reference window like the others, but one that reads and writes: the
// codes are read and written by the engine's SMD module, and the drawn
// resistor is reached only through CollegamentoResistore. A refused text is
// said in one line inside the window, never in a message box.
class TFrSMD : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TFrSMD(CollegamentoResistore& resistore, QWidget* parent = nullptr);

    void BCod2ValClick();
    void BVal2CodClick();
    void BDalResistoreClick();
    void BMostraClick();

    // Characters the edits take: a code with blanks around it, and as many as Value.
    static constexpr int LunghezzaCodice = 8;
    static constexpr int LunghezzaValore = 9;

protected:
    void Costruisci() override;

private:
    // Says why the text of an edit is refused, or clears the refusal (empty).
    void Rifiuta(QLineEdit* edit, const QString& perche);
    void MostraRisultato(const QString& testo, bool mostrabile);

    CollegamentoResistore& resistore_;
    std::optional<CodiceSMDLetto> letto_;  // what "Mostra sul resistore" shows

    QLineEdit* EdCodice = nullptr;
    QPushButton* BCod2Val = nullptr;
    QPushButton* BMostra = nullptr;
    QLineEdit* EdValore = nullptr;
    QPushButton* BVal2Cod = nullptr;
    QPushButton* BDalResistore = nullptr;
    QLabel* LRifiuto = nullptr;
    QLabel* LRisultato = nullptr;
};

}  // namespace tarvelo
