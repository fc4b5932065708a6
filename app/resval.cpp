// SPDX-License-Identifier: GPL-2.0-or-later
// The main window: creation, scaling and the handlers that drive the engine.
#include "resval.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "colours_to_value.h"
#include "edit.h"
#include "fstd.h"
#include "secondary_window.h"
#include "series.h"
#include "shape.h"
#include "spin_button.h"
#include "stepping.h"
#include "value_to_colours.h"

namespace tarvelo {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Calcolatrice per Codice a Colori"));
    client_->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client_);
    client_->resize(ClientProgetto.width, ClientProgetto.height);

    CreaControlli();
    CreaMenu();
    finestra_ = std::make_unique<QtWindowOps>(std::array<TShape*, NumeroBande>{Banda1, Banda2, Banda3, Banda4, Banda5, Banda6},
                                              std::array<TEdit*, NumeroEdit>{Value, Toll, CoeffT}, this);
    Collega();
    FormCreate();
    client_->installEventFilter(this);
}

TMainForm::~TMainForm() = default;

Rettangolo TMainForm::RettangoloProgetto(int i) const {
    const auto k = static_cast<std::size_t>(i);
    return {DesignLeft[k], DesignTop[k], DesignWidth[k], DesignHeight[k]};
}

void TMainForm::Collega() {
    connect(Banda1, &TShape::premuto, this, &TMainForm::Banda1MouseDown);
    connect(Banda2, &TShape::premuto, this, &TMainForm::Banda2MouseDown);
    connect(Banda3, &TShape::premuto, this, &TMainForm::Banda3MouseDown);
    connect(Banda4, &TShape::premuto, this, &TMainForm::Banda4MouseDown);
    connect(Banda5, &TShape::premuto, this, &TMainForm::Banda5MouseDown);
    connect(Banda6, &TShape::premuto, this, &TMainForm::Banda6MouseDown);
    connect(BCol2Val, &QPushButton::clicked, this, &TMainForm::BCol2ValClick);
    connect(BVal2Col, &QPushButton::clicked, this, &TMainForm::BVal2ColClick);
    connect(BPrevVal, &QPushButton::clicked, this, &TMainForm::BPrevValClick);
    connect(BNextVal, &QPushButton::clicked, this, &TMainForm::BNextValClick);
    connect(SpinButton3, &TSpinButton::downClick, this, &TMainForm::BPrevValClick);
    connect(SpinButton3, &TSpinButton::upClick, this, &TMainForm::BNextValClick);
    connect(SpinButton1, &TSpinButton::downClick, this, &TMainForm::TollDownClick);
    connect(SpinButton1, &TSpinButton::upClick, this, &TMainForm::TollUpClick);
    connect(SpinButton2, &TSpinButton::downClick, this, &TMainForm::CTDownClick);
    connect(SpinButton2, &TSpinButton::upClick, this, &TMainForm::CTUpClick);
    connect(Value, &TEdit::uscita, this, &TMainForm::ValueExit);
    connect(Toll, &TEdit::uscita, this, &TMainForm::TollExit);
    connect(CoeffT, &TEdit::uscita, this, &TMainForm::CoeffTExit);
    connect(Value, &TEdit::invio, this, &TMainForm::ValueKeyPress);
    connect(Toll, &TEdit::invio, this, &TMainForm::TollKeyPress);
    connect(CoeffT, &TEdit::invio, this, &TMainForm::CoeffTKeyPress);
}

void TMainForm::FormCreate() {
    Value->ImpostaTestoMotore("1.0 W");
    Toll->ImpostaTestoMotore("20%");

    for (int i = 0; i < NumeroControlli; ++i) {
        const QRect g = controlli_[static_cast<std::size_t>(i)]->geometry();
        const auto k = static_cast<std::size_t>(i);
        DesignLeft[k] = g.left();
        DesignTop[k] = g.top();
        DesignWidth[k] = g.width();
        DesignHeight[k] = g.height();
    }
    DesignClientHeight = client_->height();
    DesignClientWidth = client_->width();

    // The window's own size, under the frame that the window manager draws.
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QSize area = schermo->geometry().size();
        const Dimensione d = DimensioneIniziale({area.width(), area.height()});
        resize(d.width, d.height);
        move(schermo->geometry().center() - QPoint(d.width / 2, d.height / 2));
    }
}

void TMainForm::FormResize() {
    const Dimensione client{client_->width(), client_->height()};
    const auto specifiche = FontPerClient(client);
    const auto font = [&](FontScalato f) { return font_.Realizza(specifiche[static_cast<std::size_t>(f)]); };
    Value->setFont(font(FontScalato::Value));
    // The buttons take this font over from their parent; the menu bar, which
    // is not the client's child, keeps its own.
    client_->setFont(font(FontScalato::Finestra));
    Toll->setFont(font(FontScalato::Toll));
    CoeffT->setFont(font(FontScalato::CoeffT));
    Label1->setFont(font(FontScalato::Label1));
    Label2->setFont(font(FontScalato::Label2));
    Label3->setFont(font(FontScalato::Label3));

    const Dimensione progetto{DesignClientWidth, DesignClientHeight};
    for (int i = 0; i < NumeroControlli; ++i) {
        const Rettangolo r = Scala(RettangoloProgetto(i), client, progetto);
        controlli_[static_cast<std::size_t>(i)]->setGeometry(r.left, r.top, r.width, r.height);
    }
}

bool TMainForm::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == client_ && evento->type() == QEvent::Resize) FormResize();
    return QMainWindow::eventFilter(oggetto, evento);
}

void TMainForm::closeEvent(QCloseEvent* evento) {
    // The main window ends the program, whatever other windows are open.
    evento->accept();
    QApplication::quit();
}

void TMainForm::Banda1MouseDown(MouseButton b) { tarvelo::Banda1MouseDown(stato_, *finestra_, b); }
void TMainForm::Banda2MouseDown(MouseButton b) { tarvelo::Banda2MouseDown(stato_, *finestra_, b); }
void TMainForm::Banda3MouseDown(MouseButton b) { tarvelo::Banda3MouseDown(stato_, *finestra_, b); }
void TMainForm::Banda4MouseDown(MouseButton b) { tarvelo::Banda4MouseDown(stato_, *finestra_, b); }
void TMainForm::Banda5MouseDown(MouseButton b) { tarvelo::Banda5MouseDown(stato_, *finestra_, b); }
void TMainForm::Banda6MouseDown(MouseButton b) { tarvelo::Banda6MouseDown(stato_, *finestra_, b); }

void TMainForm::BCol2ValClick() { ColoriAValore(stato_, *finestra_); }
void TMainForm::BVal2ColClick() { ConvertiValore(stato_, *finestra_); }
void TMainForm::BPrevValClick() { tarvelo::BPrevValClick(stato_, *finestra_); }
void TMainForm::BNextValClick() { tarvelo::BNextValClick(stato_, *finestra_); }
void TMainForm::TollDownClick() { tarvelo::TollDownClick(stato_, *finestra_); }
void TMainForm::TollUpClick() { tarvelo::TollUpClick(stato_, *finestra_); }
void TMainForm::CTDownClick() { tarvelo::CTDownClick(stato_, *finestra_); }
void TMainForm::CTUpClick() { tarvelo::CTUpClick(stato_, *finestra_); }

void TMainForm::ValueExit() {
    if (stato_.RicalcoloAuto) ConvertiValore(stato_, *finestra_);
}
void TMainForm::TollExit() {
    if (stato_.RicalcoloAuto) ConvertiValore(stato_, *finestra_);
}
void TMainForm::CoeffTExit() {
    if (stato_.RicalcoloAuto) ConvertiValore(stato_, *finestra_);
}

// Enter converts, then the focus moves on; leaving the edit raises its exit.
void TMainForm::ValueKeyPress() {
    ConvertiValore(stato_, *finestra_);
    Toll->setFocus(Qt::TabFocusReason);
}
void TMainForm::TollKeyPress() {
    ConvertiValore(stato_, *finestra_);
    CoeffT->setFocus(Qt::TabFocusReason);
}
void TMainForm::CoeffTKeyPress() {
    ConvertiValore(stato_, *finestra_);
    Value->setFocus(Qt::TabFocusReason);
}

void TMainForm::Esci1Click() { QApplication::quit(); }

void TMainForm::SoloStdClick() {
    stato_.SoloStandard = !stato_.SoloStandard;
    SoloStd->setChecked(stato_.SoloStandard);
    ConvertiValore(stato_, *finestra_);
}

void TMainForm::AutRicClick() {
    stato_.RicalcoloAuto = !stato_.RicalcoloAuto;
    AutRic->setChecked(stato_.RicalcoloAuto);
}

void TMainForm::MostraFinestra(FinestraSecondaria* finestra) {
    if (finestra) finestra->Mostra();
}

void TMainForm::MostraSerie(std::span<const std::int16_t> serie, const char* titolo) {
    if (finestre_.FrStd) finestre_.FrStd->MostraSerie(serie, QString::fromLatin1(titolo));
}

void TMainForm::CodiceacoloriClick() { MostraFinestra(finestre_.CodCol); }
void TMainForm::SerieE3Click() { MostraSerie(TabE3, "Serie E3"); }
void TMainForm::SerieE6Click() { MostraSerie(TabE6, "Serie E6"); }
void TMainForm::SerieE12Click() { MostraSerie(TabE12, "Serie E12"); }
void TMainForm::SerieE24Click() { MostraSerie(TabE24, "Serie E24"); }
void TMainForm::SerieE48Click() { MostraSerie(TabE48, "Serie E48"); }
void TMainForm::SerieE96Click() { MostraSerie(TabE96, "Serie E96"); }
void TMainForm::SerieE192Click() { MostraSerie(TabE192, "Serie E192"); }
void TMainForm::Aiuto1Click() { MostraFinestra(finestre_.HelpForm); }
void TMainForm::Informazionisu1Click() { MostraFinestra(finestre_.AboutBox); }
void TMainForm::GNUPublicLicense1Click() { MostraFinestra(finestre_.GNULicFrm); }

}  // namespace tarvelo
