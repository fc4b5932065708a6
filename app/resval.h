// SPDX-License-Identifier: GPL-2.0-or-later
// The main window: the drawn resistor, the edits, buttons and spins, the menu.
//
// TMainForm owns the engine object (Calcolatrice) and its window port
// QtWindowOps, and connects every control straight to the engine's method for
// that event; the only rule it keeps is where the focus goes after Enter.
// main_form_layout.h is the table the controls are built from; TShape, TEdit
// and TSpinButton are the small widgets they are drawn with; scaling.h holds
// the arithmetic of FormCreate and FormResize, font_realiser.h turns its font
// sizes into Qt fonts.
#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

#include "calcolatrice.h"
#include "font_realiser.h"
#include "main_form_layout.h"
#include "qt_window_ops.h"
#include "resistor_link.h"

class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

namespace tarvelo {

class TEdit;
class TShape;
class TSpinButton;
class TFrStd;
class FinestraSecondaria;

// The windows the menu shows, created after the main window.
struct FinestreSecondarie {
    FinestraSecondaria* AboutBox = nullptr;
    TFrStd* FrStd = nullptr;
    FinestraSecondaria* HelpForm = nullptr;
    FinestraSecondaria* CodCol = nullptr;
    FinestraSecondaria* GNULicFrm = nullptr;
    FinestraSecondaria* FrSMD = nullptr;
};

class TMainForm : public QMainWindow, public CollegamentoResistore {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    void ImpostaFinestre(const FinestreSecondarie& finestre) { secondarie_ = finestre; }

    [[nodiscard]] const BandState& Stato() const { return motore_->Stato(); }
    // The client area under the menu bar, the parent of every control.
    [[nodiscard]] QWidget* Client() const { return client_; }
    // The controls in creation order, which is also their stacking order.
    [[nodiscard]] const std::array<QWidget*, NumeroControlli>& Controlli() const { return controlli_; }

    // The SMD window's way to the drawn resistor, through the engine object.
    void MostraSulResistore(std::string_view valore, std::string_view tolleranza) override;
    [[nodiscard]] std::string ValoreSulResistore() const override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaControlli();
    void CreaMenu();
    // "Strumenti": the windows that work with the drawn resistor.
    void CreaMenuStrumenti(QMenuBar* barra);
    void Collega();
    void FormCreate();
    void FormResize();
    void Invio(Edit edit);
    // Runs one engine event, then tells what the bands now show.
    template <class... Argomenti>
    void Esegui(void (Calcolatrice::*evento)(Argomenti...), Argomenti... argomenti) {
        (motore_.get()->*evento)(argomenti...);
        AggiornaBande();
    }
    // Each band's tooltip (hint, then colour line) and accessible description.
    void AggiornaBande();
    void MostraSerie(const VoceSerie& voce);
    static void MostraFinestra(FinestraSecondaria* finestra);

    QWidget* client_;
    std::array<QWidget*, NumeroControlli> controlli_{};
    std::array<TShape*, NumeroBande> bande_{};
    std::array<TEdit*, NumeroEdit> campi_{};
    std::array<QLabel*, 3> etichette_{};  // over Value, Toll, CoeffT
    std::array<QPushButton*, 4> pulsanti_{};
    std::array<TSpinButton*, 3> spin_{};
    std::array<QString, NumeroBande> suggerimentiBande_;

    QAction* SoloStd = nullptr;
    QAction* AutRic = nullptr;

    std::unique_ptr<QtWindowOps> porta_;
    std::unique_ptr<Calcolatrice> motore_;
    FontRealiser font_;
    FinestreSecondarie secondarie_;
};

}  // namespace tarvelo
