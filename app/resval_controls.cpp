// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's controls and menu, as designed for a 632 x 325 client area.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "colour_tables.h"
#include "edit.h"
#include "resval.h"
#include "shape.h"
#include "spin_button.h"

namespace tarvelo {

namespace {

constexpr QColor Navy{0, 0, 128};

template <class Controllo>
Controllo* Posa(Controllo* c, const char* nome, const Rettangolo& r, const char* suggerimento = nullptr) {
    c->setObjectName(QString::fromLatin1(nome));
    c->setGeometry(r.left, r.top, r.width, r.height);
    if (suggerimento) {
        c->setToolTip(QString::fromUtf8(suggerimento));
        // What a screen reader announces: the hint, or the caption below.
        c->setAccessibleName(QString::fromUtf8(suggerimento));
    }
    return c;
}

// A spin button named for the edit it steps, and each arrow for what it does.
TSpinButton* Frecce(QWidget* client, const char* nome, const Rettangolo& r, const char* cosa, const char* su,
                    const char* giu) {
    auto* s = Posa(new TSpinButton(client), nome, r);
    s->setAccessibleName(QString::fromUtf8(cosa));
    s->Su()->setAccessibleName(QString::fromUtf8(su));
    s->Giu()->setAccessibleName(QString::fromUtf8(giu));
    return s;
}

TShape* Forma(QWidget* client, TShape::Forma forma, std::uint32_t colore, const char* nome, const Rettangolo& r,
              const char* suggerimento) {
    return Posa(new TShape(forma, BandLook::Present(colore), client), nome, r, suggerimento);
}

TShape* Banda(QWidget* client, Band b, const char* nome, const Rettangolo& r, const char* suggerimento) {
    return Posa(new TShape(TShape::Forma::Rettangolo, AspettiIniziali[static_cast<std::size_t>(Indice(b))], client),
                nome, r, suggerimento);
}

QLabel* Etichetta(QWidget* client, const char* testo, const char* nome, const Rettangolo& r) {
    auto* l = Posa(new QLabel(QString::fromLatin1(testo), client), nome, r);
    l->setAccessibleName(l->text());
    l->setAlignment(Qt::AlignCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QPushButton* Pulsante(QWidget* client, const char* testo, const char* nome, const Rettangolo& r,
                      const char* suggerimento) {
    auto* b = Posa(new QPushButton(QString::fromUtf8(testo), client), nome, r, suggerimento);
    // A button is announced by its caption, and its hint tells what it does.
    b->setAccessibleName(b->text());
    b->setAccessibleDescription(b->toolTip());
    b->setAutoDefault(false);
    return b;
}

TEdit* Campo(QWidget* client, const TEdit::Opzioni& opzioni, const char* nome, const Rettangolo& r,
             const char* suggerimento) {
    auto* e = Posa(new TEdit(opzioni, client), nome, r, suggerimento);
    QPalette p = e->palette();
    p.setColor(QPalette::Text, Navy);
    e->setPalette(p);
    return e;
}

QAction* Voce(QMenu* menu, const char* testo, const char* nome) {
    QAction* a = menu->addAction(QString::fromUtf8(testo));
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}

}  // namespace

void TMainForm::CreaControlli() {
    using F = TShape::Forma;
    QWidget* c = client_;
    Shape2 = Forma(c, F::Rettangolo, Bianco, "Shape2", {0, 5, 11, 11}, nullptr);
    Shape2->hide();  // never visible, never used
    Shape3 = Forma(c, F::Rettangolo, ColoreReofori, "Shape3", {25, 60, 141, 21}, "Un reoforo di un simpatico resistore");
    Shape6 = Forma(c, F::Ellisse, ColoreCorpo, "Shape6", {165, 10, 36, 121}, "Un simpatico resistore");
    Shape1 = Forma(c, F::Rettangolo, ColoreCorpo, "Shape1", {185, 10, 256, 121}, "Un simpatico resistore");
    Banda1 = Banda(c, Band::Banda1, "Banda1", {190, 10, 31, 121}, "Banda 1 - clicca per cambiare colore");
    Banda2 = Banda(c, Band::Banda2, "Banda2", {230, 10, 31, 121}, "Banda 2 - clicca per cambiare colore");
    Banda3 = Banda(c, Band::Banda3, "Banda3", {270, 10, 31, 121}, "Banda 3 - clicca per cambiare colore");
    Banda4 = Banda(c, Band::Banda4, "Banda4", {310, 10, 31, 121}, "Banda 4 - clicca per cambiare colore");
    Banda5 = Banda(c, Band::Banda5, "Banda5", {350, 10, 31, 121}, "Tolleranza - clicca per cambiare colore");
    Shape4 = Forma(c, F::Ellisse, ColoreCorpo, "Shape4", {425, 10, 36, 121}, "Un simpatico resistore");
    Banda6 = Banda(c, Band::Banda6, "Banda6", {405, 10, 36, 121},
                   "Coefficiente di temperatura - clicca per cambiare colore");
    Label2 = Etichetta(c, "Valore", "Label2", {5, 140, 236, 41});
    Label3 = Etichetta(c, "Tolleranza", "Label3", {245, 140, 171, 41});
    Label1 = Etichetta(c, "Coeff. Temp.", "Label1", {420, 140, 211, 42});
    Shape5 = Forma(c, F::Rettangolo, ColoreReofori, "Shape5", {460, 60, 141, 21},
                   "L'altro reoforo di un simpatico resistore");
    BCol2Val = Pulsante(c, "Colori  => Valore", "BCol2Val", {0, 285, 156, 36},
                        "Determina il valore corrispondente ad un dato codice a colori");
    BVal2Col = Pulsante(c, "Valore => Colori", "BVal2Col", {160, 285, 151, 36},
                        "Determina il codice a colori del valore standard più vicino a quello dato");
    Value = Campo(c, {9, true, true}, "Value", {0, 185, 241, 86}, "Clicca per scrivere il valore da convertire");
    Toll = Campo(c, {4, false, true}, "Toll", {245, 185, 171, 86}, "Clicca per scrivere la tolleranza (Vuoto=20%)");
    BNextVal = Pulsante(c, "Valore Successivo", "BNextVal", {475, 285, 156, 36},
                        "Mostra il valore standard successivo a quello visualizzato");
    CoeffT = Campo(c, {8, false, false}, "CoeffT", {420, 185, 211, 86},
                   "Clicca per scrivere il coefficiente di temperatura");
    SpinButton1 = Frecce(c, "SpinButton1", {395, 185, 21, 86}, "Scorri le tolleranze", "Tolleranza precedente",
                         "Tolleranza successiva");
    SpinButton2 = Frecce(c, "SpinButton2", {610, 185, 20, 86}, "Scorri i coefficienti di temperatura",
                         "Coefficiente precedente", "Coefficiente successivo");
    BPrevVal = Pulsante(c, "Valore Precedente", "BPrevVal", {315, 285, 156, 36},
                        "Mostra il valore standard precedente a quello visualizzato");
    SpinButton3 = Frecce(c, "SpinButton3", {220, 185, 21, 86}, "Scorri i valori standard", "Valore successivo",
                         "Valore precedente");

    controlli_ = {Shape2, Shape3,   Shape6,   Shape1, Banda1, Banda2,      Banda3,      Banda4,   Banda5,
                  Shape4, Banda6,   Label2,   Label3, Label1, Shape5,      BCol2Val,    BVal2Col, Value,
                  Toll,   BNextVal, CoeffT,   SpinButton1,    SpinButton2, BPrevVal,    SpinButton3};

    // No design fonts: the window is scaled, and its fonts made, before it is first shown.

    QWidget::setTabOrder(BCol2Val, BVal2Col);
    QWidget::setTabOrder(BVal2Col, BPrevVal);
    QWidget::setTabOrder(BPrevVal, BNextVal);
    QWidget::setTabOrder(BNextVal, Value);
    QWidget::setTabOrder(Value, Toll);
    QWidget::setTabOrder(Toll, CoeffT);
}

void TMainForm::CreaMenu() {
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* file = barra->addMenu(QStringLiteral("&File"));
    connect(Voce(file, "&Esci", "Esci2"), &QAction::triggered, this, &TMainForm::Esci1Click);

    QMenu* standard = barra->addMenu(QStringLiteral("&Standard"));
    connect(Voce(standard, "&Codice a Colori", "CodiceaColori2"), &QAction::triggered, this,
            &TMainForm::CodiceacoloriClick);
    QMenu* valori = standard->addMenu(QStringLiteral("&Valori normalizzati"));
    valori->menuAction()->setObjectName(QStringLiteral("Valorinormalizzati1"));
    connect(Voce(valori, "Serie E3 (50%)", "SerieE3"), &QAction::triggered, this, &TMainForm::SerieE3Click);
    connect(Voce(valori, "Serie E6 (20%)", "SerieE6"), &QAction::triggered, this, &TMainForm::SerieE6Click);
    connect(Voce(valori, "Serie E12 (10%)", "SerieE12101"), &QAction::triggered, this, &TMainForm::SerieE12Click);
    connect(Voce(valori, "Serie E24 (5%)", "SerieE2451"), &QAction::triggered, this, &TMainForm::SerieE24Click);
    connect(Voce(valori, "Serie E48 (2%)", "SerieE481"), &QAction::triggered, this, &TMainForm::SerieE48Click);
    connect(Voce(valori, "Serie E96 (1%)", "SerieE9621"), &QAction::triggered, this, &TMainForm::SerieE96Click);
    connect(Voce(valori, "Serie E192 (0.5%)", "Serie1"), &QAction::triggered, this, &TMainForm::SerieE192Click);

    QMenu* opzioni = barra->addMenu(QStringLiteral("&Opzioni"));
    SoloStd = Voce(opzioni, "Mostra solo valori standard", "SoloStd");
    SoloStd->setCheckable(true);
    SoloStd->setChecked(stato_.SoloStandard);
    connect(SoloStd, &QAction::triggered, this, &TMainForm::SoloStdClick);
    AutRic = Voce(opzioni, "Ricalcolo automatico del valore", "AutRic");
    AutRic->setCheckable(true);
    AutRic->setChecked(stato_.RicalcoloAuto);
    connect(AutRic, &QAction::triggered, this, &TMainForm::AutRicClick);

    QMenu* aiuto = barra->addMenu(QStringLiteral("&Aiuto"));
    aiuto->menuAction()->setStatusTip(QStringLiteral("Un breve manuale in linea"));
    connect(Voce(aiuto, "&Aiuto", "Aiuto2"), &QAction::triggered, this, &TMainForm::Aiuto1Click);
    connect(Voce(aiuto, "Informazioni su...", "Informazionisu2"), &QAction::triggered, this,
            &TMainForm::Informazionisu1Click);
    connect(Voce(aiuto, "GNU Public License", "GNUPublicLicense1"), &QAction::triggered, this,
            &TMainForm::GNUPublicLicense1Click);
}

}  // namespace tarvelo
