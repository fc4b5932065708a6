// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's controls, built from their table, and its menu.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

#include "edit.h"
#include "push_button.h"
#include "resval.h"
#include "shape.h"
#include "spin_button.h"

namespace tarvelo {

namespace {

// Builds the main window's widgets from TabellaControlli and its menu bar from code. CreaControlli
// fills controlli_ in table order and a second array for each kind by d.indice; Collega,
// FormResize and AggiornaBande later find the widgets through these. CreaMenu connects its actions
// to the engine, through Esegui, or to the other windows. Widgets and actions get a Qt parent,
// which deletes them, so the arrays hold plain pointers.
constexpr QColor Navy{0, 0, 128};

// A null pointer gives a null string, so CreaPulsante can pass on the hint of a row that has none.
QString Utf8(const char* testo) {
    return QString::fromUtf8(testo);
}

QLabel* CreaEtichetta(QWidget* client, const DescrizioneControllo& d) {
    auto* l = new QLabel(Utf8(d.testo), client);
    l->setAccessibleName(l->text());
    l->setAlignment(Qt::AlignCenter);
    // Black in every colour group, whatever the desktop's theme; the other roles stay as
    // inherited.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QPushButton* CreaPulsante(QWidget* client, const DescrizioneControllo& d) {
    auto* b = new TPulsante(Utf8(d.testo), client);
    // A button is announced by its caption, and its hint tells what it does.
    b->setAccessibleName(b->text());
    b->setAccessibleDescription(Utf8(d.suggerimento));
    // Enter reaches the button through TPulsante::keyPressEvent, not through a dialog's default
    // button.
    b->setAutoDefault(false);
    return b;
}

TEdit* CreaCampo(QWidget* client, const DescrizioneControllo& d) {
    auto* e = new TEdit(OpzioniCampi[static_cast<std::size_t>(d.indice)], client);
    QPalette p = e->palette();
    // Text is the role for typed text; the labels use WindowText.
    p.setColor(QPalette::Text, Navy);
    e->setPalette(p);
    return e;
}

// A spin button named for what it scrolls, and each arrow for what it does.
TSpinButton* CreaFrecce(QWidget* client, const DescrizioneControllo& d) {
    auto* s = new TSpinButton(client);
    // The same index places the spin in spin_, so FrecceSpin must keep the order of Spin.
    const NomiFrecce& n = FrecceSpin[static_cast<std::size_t>(d.indice)];
    s->setAccessibleName(Utf8(d.testo));
    s->Su()->setAccessibleName(Utf8(n.su));
    s->Giu()->setAccessibleName(Utf8(n.giu));
    return s;
}

// The menu owns the action; it is returned so that the caller can add a shortcut, a check mark or
// a connection.
QAction* Voce(QMenu* menu, const char* testo, const char* nome) {
    QAction* a = menu->addAction(Utf8(testo));
    a->setObjectName(QString::fromLatin1(nome));
    return a;
}

}  // namespace

void TMainForm::CreaControlli() {
    for (std::size_t i = 0; i < TabellaControlli.size(); ++i) {
        const DescrizioneControllo& d = TabellaControlli[i];
        // The place within the row's own kind: a Campo row with indice 1 becomes campi_[1], the
        // Toll edit. Plain rectangles and ellipses do not use it.
        const auto k = static_cast<std::size_t>(d.indice);
        QWidget* w = nullptr;
        // Each kind must set w, which is used without a check after the switch.
        switch (d.tipo) {
            case TipoControllo::Rettangolo:
            case TipoControllo::Ellisse: {
                const auto forma =
                    d.tipo == TipoControllo::Ellisse ? TShape::Forma::Ellisse : TShape::Forma::Rettangolo;
                w = new TShape(forma, BandLook::Present(d.colore), client_);
                break;
            }
            case TipoControllo::Banda:
                w = bande_[k] = new TShape(TShape::Forma::Rettangolo, AspettiIniziali[k], client_);
                bande_[k]->RendiBanda();
                // Kept because AggiornaBande rebuilds the tooltip from it, adding the colour line
                // below. The name that follows takes only the part before the first " - ": "A - B"
                // gives "A", and a hint without the separator is used whole.
                suggerimentiBande_[k] = Utf8(d.suggerimento);
                // Announced by what it is; the colour follows as its description.
                w->setAccessibleName(Utf8(d.suggerimento).section(QStringLiteral(" - "), 0, 0));
                break;
            case TipoControllo::Etichetta: w = etichette_[k] = CreaEtichetta(client_, d); break;
            case TipoControllo::Pulsante: w = pulsanti_[k] = CreaPulsante(client_, d); break;
            case TipoControllo::Campo: w = campi_[k] = CreaCampo(client_, d); break;
            case TipoControllo::Frecce: w = spin_[k] = CreaFrecce(client_, d); break;
        }
        w->setObjectName(QString::fromLatin1(d.nome));
        // The design position, for now: FormResize scales from this same table row, not from the
        // current geometry, so repeated resizing adds up no rounding.
        w->setGeometry(RettangoliProgetto[i]);
        if (d.suggerimento) {
            w->setToolTip(Utf8(d.suggerimento));
            // Buttons already have their description. A band gets its hint here until
            // AggiornaBande puts the colour line in its place.
            if (w->accessibleDescription().isEmpty()) w->setAccessibleDescription(w->toolTip());
        }
        // Same index as the table row: FormResize reads the kind and rectangle of controlli_[i]
        // from row i.
        controlli_[i] = w;
    }
    // Chosen by position, so this shape must stay the table's first row. Hidden explicitly, it
    // stays so when the window is shown.
    controlli_.front()->hide();  // Shape2: never visible, never used

    // No design fonts: the window is scaled, and its fonts made, before it is first shown.

    const auto pulsante = [this](Pulsante p) { return pulsanti_[static_cast<std::size_t>(p)]; };
    // Each call puts its second widget right after its first, so the chain is built from front to
    // back: buttons, edits, then bands.
    QWidget::setTabOrder(pulsante(Pulsante::BCol2Val), pulsante(Pulsante::BVal2Col));
    QWidget::setTabOrder(pulsante(Pulsante::BVal2Col), pulsante(Pulsante::BPrevVal));
    QWidget::setTabOrder(pulsante(Pulsante::BPrevVal), pulsante(Pulsante::BNextVal));
    QWidget::setTabOrder(pulsante(Pulsante::BNextVal), campi_[0]);
    QWidget::setTabOrder(campi_[0], campi_[1]);
    QWidget::setTabOrder(campi_[1], campi_[2]);
    QWidget::setTabOrder(campi_[2], bande_[0]);
    for (std::size_t b = 1; b < bande_.size(); ++b) QWidget::setTabOrder(bande_[b - 1], bande_[b]);
    // The bands come first in creation order, but the window opens on the first button.
    pulsante(Pulsante::BCol2Val)->setFocus(Qt::OtherFocusReason);

    // An edit is named by the caption above it, which is its buddy.
    for (std::size_t e = 0; e < campi_.size(); ++e) {
        // Done after the loop, when both exist whatever their order in the table. Labels and edits
        // share one index: 0 Value, 1 Toll, 2 CoeffT.
        etichette_[e]->setBuddy(campi_[e]);
        campi_[e]->setAccessibleName(etichette_[e]->text());
    }
}

// Needs motore_, because the check marks are read from Stato(); the constructor therefore creates
// the engine first.
void TMainForm::CreaMenu() {
    QMenuBar* barra = menuBar();
    barra->setObjectName(QStringLiteral("MainMenu1"));
    barra->setAccessibleName(QStringLiteral("Menu"));

    // F10 opens the first menu, as on the other desktops.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
            [barra] { barra->setActiveAction(barra->actions().constFirst()); });

    // Added first, so it is the one F10 opens: the shortcut looks up the first action when
    // pressed, not now.
    QMenu* file = barra->addMenu(QStringLiteral("&File"));
    QAction* esci = Voce(file, "&Esci", nomi::Esci);
    esci->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(esci, &QAction::triggered, this, [] { QApplication::quit(); });

    QMenu* standard = barra->addMenu(QStringLiteral("&Standard"));
    // The window pointer is read at the click, since secondarie_ is filled only after the
    // constructor; while it is null, MostraFinestra does nothing.
    connect(Voce(standard, "&Codice a Colori", nomi::CodiceAColori), &QAction::triggered, this,
            [this] { MostraFinestra(secondarie_.CodCol); });
    QMenu* valori = standard->addMenu(QStringLiteral("&Valori normalizzati"));
    valori->menuAction()->setObjectName(QString::fromLatin1(nomi::ValoriNormalizzati));
    for (std::size_t i = 0; i < VociSerie.size(); ++i) {
        const VoceSerie& v = VociSerie[i];
        // The lambda may keep the reference: v is an element of VociSerie, which outlives this
        // loop. Names pair up by index, so nomi::Serie needs an entry for each series.
        connect(Voce(valori, v.testo, nomi::Serie[i]), &QAction::triggered, this, [this, &v] { MostraSerie(v); });
    }

    // Called here because menus stand on the bar in the order they are added: this one comes
    // between Standard and Opzioni.
    CreaMenuStrumenti(barra);

    QMenu* opzioni = barra->addMenu(QStringLiteral("&Opzioni"));
    // The check marks always show the engine's options.
    SoloStd = Voce(opzioni, "Mostra solo valori standard", nomi::SoloStd);
    SoloStd->setCheckable(true);
    SoloStd->setChecked(Stato().SoloStandard);
    // Connected to triggered, not toggled: setChecked emits only toggled, so setting the mark
    // below does not call the engine again.
    connect(SoloStd, &QAction::triggered, this, [this] {
        Esegui(&Calcolatrice::SoloStdClick);
        // Qt has already flipped the mark by now. If the engine's option is still false after the
        // click, this takes the mark off again.
        SoloStd->setChecked(Stato().SoloStandard);
    });
    AutRic = Voce(opzioni, "Ricalcolo automatico del valore", nomi::AutRic);
    AutRic->setCheckable(true);
    AutRic->setChecked(Stato().RicalcoloAuto);
    connect(AutRic, &QAction::triggered, this, [this] {
        // The engine changes first and the mark is read back after, as for SoloStd.
        Esegui(&Calcolatrice::AutRicClick);
        AutRic->setChecked(Stato().RicalcoloAuto);
    });

    QMenu* aiuto = barra->addMenu(QStringLiteral("&Aiuto"));
    aiuto->menuAction()->setStatusTip(QStringLiteral("Un breve manuale in linea"));
    QAction* manuale = Voce(aiuto, "&Aiuto", nomi::Aiuto);
    manuale->setShortcut(QKeySequence(Qt::Key_F1));
    connect(manuale, &QAction::triggered, this, [this] { MostraFinestra(secondarie_.HelpForm); });
    connect(Voce(aiuto, "Informazioni su...", nomi::Informazioni), &QAction::triggered, this,
            [this] { MostraFinestra(secondarie_.AboutBox); });
    connect(Voce(aiuto, "GNU Public License", nomi::Licenza), &QAction::triggered, this,
            [this] { MostraFinestra(secondarie_.GNULicFrm); });
}

void TMainForm::CreaMenuStrumenti(QMenuBar* barra) {
    QMenu* strumenti = barra->addMenu(QStringLiteral("S&trumenti"));
    strumenti->setObjectName(QString::fromLatin1(nomi::Strumenti));
    // Menu and action are separate objects with one name; a search by name must also give the type
    // to tell them apart.
    strumenti->menuAction()->setObjectName(QString::fromLatin1(nomi::Strumenti));
    connect(Voce(strumenti, "Codice &SMD...", nomi::CodiceSMD), &QAction::triggered, this,
            [this] { MostraFinestra(secondarie_.FrSMD); });
}

}  // namespace tarvelo
