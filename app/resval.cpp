// SPDX-License-Identifier: GPL-2.0-or-later
// The main window: creation, scaling, and the wiring of its controls to the engine.
#include "resval.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include "accessibility.h"
#include "band_description.h"
#include "edit.h"
#include "fstd.h"
#include "secondary_window.h"
#include "shape.h"
#include "spin_button.h"
#include "standard_series.h"

namespace tarvelo {

namespace {

// Where the focus goes after Enter in Value, Toll and CoeffT.
constexpr std::array<Edit, NumeroEdit> DopoInvio{Edit::Toll, Edit::CoeffT, Edit::Value};

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Calcolatrice per Codice a Colori"));
    client_->setObjectName(QStringLiteral("Client"));
    InstallaAccessibilita();
    FiltraDisegno(client_);
    setCentralWidget(client_);
    client_->resize(ClientProgetto);

    CreaControlli();
    porta_ = std::make_unique<QtWindowOps>(bande_, campi_, this);
    motore_ = std::make_unique<Calcolatrice>(*porta_);
    CreaMenu();
    CreaCopia();
    Collega();
    AggiornaBande();
    FormCreate();
    client_->installEventFilter(this);
}

TMainForm::~TMainForm() = default;

void TMainForm::Collega() {
    for (int i = 0; i < NumeroBande; ++i) {
        const auto banda = static_cast<Band>(i);
        connect(bande_[static_cast<std::size_t>(i)], &TShape::premuto, this,
                [this, banda](MouseButton tasto) { Esegui(&Calcolatrice::BandaMouseDown, banda, tasto); });
    }
    const auto pulsante = [this](Pulsante p) { return pulsanti_[static_cast<std::size_t>(p)]; };
    const auto spin = [this](Spin s) { return spin_[static_cast<std::size_t>(s)]; };
    connect(pulsante(Pulsante::BCol2Val), &QPushButton::clicked, this,
            [this] { Esegui(&Calcolatrice::BCol2ValClick); });
    connect(pulsante(Pulsante::BVal2Col), &QPushButton::clicked, this,
            [this] { Esegui(&Calcolatrice::BVal2ColClick); });
    connect(pulsante(Pulsante::BPrevVal), &QPushButton::clicked, this,
            [this] { Esegui(&Calcolatrice::BPrevValClick); });
    connect(pulsante(Pulsante::BNextVal), &QPushButton::clicked, this,
            [this] { Esegui(&Calcolatrice::BNextValClick); });
    connect(spin(Spin::Value), &TSpinButton::premutoGiu, this, [this] { Esegui(&Calcolatrice::ValueDownClick); });
    connect(spin(Spin::Value), &TSpinButton::premutoSu, this, [this] { Esegui(&Calcolatrice::ValueUpClick); });
    connect(spin(Spin::Toll), &TSpinButton::premutoGiu, this, [this] { Esegui(&Calcolatrice::TollDownClick); });
    connect(spin(Spin::Toll), &TSpinButton::premutoSu, this, [this] { Esegui(&Calcolatrice::TollUpClick); });
    connect(spin(Spin::CoeffT), &TSpinButton::premutoGiu, this, [this] { Esegui(&Calcolatrice::CTDownClick); });
    connect(spin(Spin::CoeffT), &TSpinButton::premutoSu, this, [this] { Esegui(&Calcolatrice::CTUpClick); });
    for (int i = 0; i < NumeroEdit; ++i) {
        const auto campo = static_cast<Edit>(i);
        TEdit* e = campi_[static_cast<std::size_t>(i)];
        connect(e, &TEdit::uscita, this, [this, campo] { Esegui(&Calcolatrice::EditExit, campo); });
        connect(e, &TEdit::invio, this, [this, campo] { Invio(campo); });
        TSpinButton* frecce = spin(SpinDelCampo[static_cast<std::size_t>(i)]);
        connect(e, &TEdit::frecciaSu, frecce, &TSpinButton::premutoSu);
        connect(e, &TEdit::frecciaGiu, frecce, &TSpinButton::premutoGiu);
    }
}

// Enter converts, then the focus moves on; leaving the edit raises its exit.
void TMainForm::Invio(Edit edit) {
    Esegui(&Calcolatrice::EditKeyPress, edit);
    campi_[static_cast<std::size_t>(Indice(DopoInvio[static_cast<std::size_t>(Indice(edit))]))]->setFocus(
        Qt::TabFocusReason);
}

void TMainForm::MostraSulResistore(std::string_view valore, std::string_view tolleranza) {
    Esegui(&Calcolatrice::MostraValore, valore, tolleranza);
}

std::string TMainForm::ValoreSulResistore() const {
    return motore_->ValoreMostrato();
}

void TMainForm::AggiornaBande() {
    for (int i = 0; i < NumeroBande; ++i) {
        TShape* b = bande_[static_cast<std::size_t>(i)];
        const QString riga = QString::fromStdString(DescriviBanda(Stato(), static_cast<Band>(i)));
        if (b->accessibleDescription() == riga) continue;
        b->setToolTip(suggerimentiBande_[static_cast<std::size_t>(i)] + QLatin1Char('\n') + riga);
        // Qt tells assistive technology that the description changed.
        b->setAccessibleDescription(riga);
    }
}

void TMainForm::FormCreate() {
    // The window's own size, under the frame that the window manager draws.
    if (const QScreen* schermo = QGuiApplication::primaryScreen()) {
        const QSize d = DimensioneIniziale(schermo->geometry().size());
        resize(d);
        move(schermo->geometry().center() - QPoint(d.width() / 2, d.height() / 2));
    }
    // Laid out and scaled now rather than when first shown, so that the
    // texts below are laid out once, in the fonts they are drawn with.
    if (QLayout* disposizione = layout()) disposizione->activate();
    FormResize();

    porta_->SetEditText(Edit::Value, "1.0 W");
    porta_->SetEditText(Edit::Toll, "20%");
}

void TMainForm::FormResize() {
    const QSize client = client_->size();
    const auto specifiche = FontPerClient(client);
    std::array<QFont, NumeroFontScalati> fonts;
    for (std::size_t i = 0; i < fonts.size(); ++i) fonts[i] = realizzatore_.Realizza(specifiche[i]);
    const auto font = [&](FontScalato f) { return fonts[static_cast<std::size_t>(f)]; };
    // The buttons take this font over from their parent; the menu bar, which
    // is not the client's child, keeps its own.
    client_->setFont(font(FontScalato::Finestra));
    etichette_[2]->setFont(font(FontScalato::Label1));
    etichette_[0]->setFont(font(FontScalato::Label2));
    etichette_[1]->setFont(font(FontScalato::Label3));

    // The edits last, once their arrows stand where they go.
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        if (TabellaControlli[i].tipo != TipoControllo::Campo)
            controlli_[i]->setGeometry(Scala(RettangoliProgetto[i], client));
    }
    constexpr std::array<FontScalato, NumeroEdit> FontDelCampo{FontScalato::Value, FontScalato::Toll,
                                                               FontScalato::CoeffT};
    // The rectangles stay as scaled; the text keeps clear of the arrows instead.
    for (std::size_t i = 0; i < controlli_.size(); ++i) {
        if (TabellaControlli[i].tipo != TipoControllo::Campo) continue;
        const auto e = static_cast<std::size_t>(TabellaControlli[i].indice);
        const QRect campo = Scala(RettangoliProgetto[i], client);
        const QRect frecce = spin_[static_cast<std::size_t>(SpinDelCampo[e])]->geometry();
        campi_[e]->Disponi(font(FontDelCampo[e]), campo,
                           campo.intersects(frecce) ? campo.right() - frecce.left() + 1 : 0);
    }
}

void TMainForm::CreaCopia() {
    auto* copia = new QAction(QStringLiteral("Copia"), this);
    copia->setObjectName(QString::fromLatin1(nomi::Copia));
    copia->setShortcut(QKeySequence::Copy);
    addAction(copia);
    connect(copia, &QAction::triggered, this,
            [this] { QGuiApplication::clipboard()->setText(QString::fromStdString(DescriviResistore(Stato()))); });
    // The bands keep the right button for stepping backwards; the body, its
    // ends and the leads open the menu.
    for (QWidget* w : controlli_) {
        auto* forma = qobject_cast<TShape*>(w);
        if (!forma || forma->Banda()) continue;
        forma->setContextMenuPolicy(Qt::ActionsContextMenu);
        forma->addAction(copia);
    }
    for (TEdit* e : campi_) e->installEventFilter(this);
}

bool TMainForm::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == client_ && evento->type() == QEvent::Resize) FormResize();
    // An edit takes Ctrl+C for its selection only; without one it goes to the window.
    if (evento->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Copy)) {
        if (const auto* campo = qobject_cast<const TEdit*>(oggetto); campo && !campo->hasSelectedText()) {
            evento->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(oggetto, evento);
}

void TMainForm::closeEvent(QCloseEvent* evento) {
    // The main window ends the program, whatever other windows are open.
    evento->accept();
    QApplication::quit();
}

void TMainForm::MostraFinestra(FinestraSecondaria* finestra) {
    if (finestra) finestra->Mostra();
}

void TMainForm::MostraSerie(const VoceSerie& voce) {
    if (secondarie_.FrStd) secondarie_.FrStd->MostraSerie(SerieToll(voce.idxToll), QString::fromLatin1(voce.titolo));
}

}  // namespace tarvelo
