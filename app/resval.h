// SPDX-License-Identifier: GPL-2.0-or-later
// The main window: the drawn resistor, the edits, buttons and spins, the menu.
//
// TMainForm owns the engine's BandState and its window port QtWindowOps; its
// handlers are the only entries into the engine. TShape, TEdit and
// TSpinButton are the small widgets the window is drawn with; scaling.h holds
// the arithmetic of FormCreate and FormResize, font_realiser.h turns its font
// sizes into Qt fonts.
#pragma once

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "band_editing.h"
#include "band_state.h"
#include "font_realiser.h"
#include "qt_window_ops.h"
#include "scaling.h"

class QAction;
class QLabel;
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
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int NumeroControlli = 25;
    static constexpr int PostiProgetto = 40;

    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    void ImpostaFinestre(const FinestreSecondarie& finestre) { finestre_ = finestre; }

    [[nodiscard]] const BandState& Stato() const { return stato_; }
    // The client area under the menu bar, the parent of every control.
    [[nodiscard]] QWidget* Client() const { return client_; }
    // The controls in creation order, which is also their stacking order.
    [[nodiscard]] const std::array<QWidget*, NumeroControlli>& Controlli() const { return controlli_; }
    [[nodiscard]] Rettangolo RettangoloProgetto(int i) const;

    // Creation and resize.
    void FormCreate();
    void FormResize();

    // Bands.
    void Banda1MouseDown(MouseButton b);
    void Banda2MouseDown(MouseButton b);
    void Banda3MouseDown(MouseButton b);
    void Banda4MouseDown(MouseButton b);
    void Banda5MouseDown(MouseButton b);
    void Banda6MouseDown(MouseButton b);

    // Buttons and spins.
    void BCol2ValClick();
    void BVal2ColClick();
    void BPrevValClick();
    void BNextValClick();
    void TollDownClick();
    void TollUpClick();
    void CTDownClick();
    void CTUpClick();

    // Edits: focus lost and Enter.
    void ValueExit();
    void TollExit();
    void CoeffTExit();
    void ValueKeyPress();
    void TollKeyPress();
    void CoeffTKeyPress();

    // Menu.
    void Esci1Click();
    void SoloStdClick();
    void AutRicClick();
    void CodiceacoloriClick();
    void SerieE3Click();
    void SerieE6Click();
    void SerieE12Click();
    void SerieE24Click();
    void SerieE48Click();
    void SerieE96Click();
    void SerieE192Click();
    void Aiuto1Click();
    void Informazionisu1Click();
    void GNUPublicLicense1Click();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CreaControlli();
    void CreaMenu();
    void Collega();
    void MostraSerie(std::span<const std::int16_t> serie, const char* titolo);
    static void MostraFinestra(FinestraSecondaria* finestra);

    // Controls, in creation order.
    TShape* Shape2;
    TShape* Shape3;
    TShape* Shape6;
    TShape* Shape1;
    TShape* Banda1;
    TShape* Banda2;
    TShape* Banda3;
    TShape* Banda4;
    TShape* Banda5;
    TShape* Shape4;
    TShape* Banda6;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label1;
    TShape* Shape5;
    QPushButton* BCol2Val;
    QPushButton* BVal2Col;
    TEdit* Value;
    TEdit* Toll;
    QPushButton* BNextVal;
    TEdit* CoeffT;
    TSpinButton* SpinButton1;
    TSpinButton* SpinButton2;
    QPushButton* BPrevVal;
    TSpinButton* SpinButton3;

    QAction* SoloStd = nullptr;
    QAction* AutRic = nullptr;

    QWidget* client_;
    std::array<QWidget*, NumeroControlli> controlli_{};

    // The geometry recorded at creation: every resize starts from it.
    int DesignClientHeight = 0;
    int DesignClientWidth = 0;
    std::array<int, PostiProgetto> DesignLeft{};
    std::array<int, PostiProgetto> DesignTop{};
    std::array<int, PostiProgetto> DesignWidth{};
    std::array<int, PostiProgetto> DesignHeight{};

    BandState stato_;
    std::unique_ptr<QtWindowOps> finestra_;
    FontRealiser font_;
    FinestreSecondarie finestre_;
};

}  // namespace tarvelo
