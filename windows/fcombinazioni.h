// SPDX-License-Identifier: GPL-2.0-or-later
// The window of the best series and parallel combinations of standard values.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calculator.h"
#include "combinations.h"
#include "secondary_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QThread;

namespace tarvelo {

// Reads the target, series, most parts, range and left-out values, and lists
// the ten best networks. The search runs on a thread of its own; a new
// request, hiding the window or its end cancels the one running.
class TFrCombinazioni : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TFrCombinazioni(QWidget* parent = nullptr);
    ~TFrCombinazioni() override;

    // Where "Dal resistore" reads the main window; the window asks it for
    // the series it first shows as well.
    void ImpostaResistore(std::function<Calcolatrice::Resistore()> leggi) { resistore_ = std::move(leggi); }

    void BCalcolaClick();
    void BDalResistoreClick();

    // Whether a search is running.
    [[nodiscard]] bool InCorso() const { return lavoro_ != nullptr; }
    // Threads not yet ended, the cancelled ones included.
    [[nodiscard]] std::size_t FiliAttivi() const { return fili_.size(); }

Q_SIGNALS:
    // A search has ended with its lines shown, or with a refusal.
    void risultatiMostrati();

protected:
    void Costruisci() override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Lavoro;
    void Annulla();
    void Mostra(const EsitoCombinazioni& esito, int serie);
    void CopiaRiga();
    [[nodiscard]] QLineEdit* CampoDi(CampoCombinazioni campo) const;

    QLineEdit* EdObiettivo = nullptr;
    QComboBox* CbSerie = nullptr;
    QComboBox* CbParti = nullptr;
    QLineEdit* EdDa = nullptr;
    QLineEdit* EdA = nullptr;
    QLineEdit* EdEscludi = nullptr;
    QPushButton* BCalcola = nullptr;
    QPushButton* BDalResistore = nullptr;
    QListWidget* LvRisultati = nullptr;
    QLabel* LRifiuto = nullptr;
    QLabel* LRicerca = nullptr;

    std::function<Calcolatrice::Resistore()> resistore_;
    std::shared_ptr<Lavoro> lavoro_;                                  // the search whose lines will be shown
    std::vector<std::pair<QThread*, std::shared_ptr<Lavoro>>> fili_;  // every thread not yet ended
};

}  // namespace tarvelo
