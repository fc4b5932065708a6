// SPDX-License-Identifier: GPL-2.0-or-later
// The SMD code window: a code to its value and a value to its codes, linked to the drawn resistor.
#include "fsmd.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "classic_fonts.h"
#include "resistor_link.h"
#include "smd_text.h"

namespace tarvelo {

namespace {

// Converts in two directions and shows both outcomes in one shared pair of labels, for the refusal
// and the result. Each conversion reads its field, calls the engine, then goes through Rifiuta and
// MostraRisultato, so nothing of the previous outcome remains. The code last read is kept in
// letto_: reading a code sets or empties it, writing codes empties it, and BMostraClick sends it
// to the main window. Taking the value from the main window fills the field and then follows the
// same path as a typed value.
constexpr QColor Navy{0, 0, 128};
constexpr QColor Maroon{128, 0, 0};

// The engine writes "W" for the ohm sign; the window shows the sign itself.
QString DalMotore(const std::string& testo) {
    return QString::fromStdString(testo).replace(QLatin1Char('W'), QChar(0x03A9));
}
std::string AlMotore(const QString& testo) {
    // The copy is needed because replace() changes the string it is called on.
    return QString(testo).replace(QChar(0x03A9), QLatin1Char('W')).toStdString();
}

QLabel* Etichetta(QWidget* parent, const char* testo, const char* nome, const QRect& r, const QFont& f) {
    auto* l = new QLabel(QString::fromUtf8(testo), parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(r);
    l->setFont(f);
    // Sets black whatever the desktop's colours are, and leaves the rest of the palette alone.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

QLineEdit* Campo(QWidget* parent, const char* nome, const char* suggerimento, int lunghezza, const QRect& r,
                 QLabel* etichetta) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setGeometry(r);
    // The limit also cuts text set by the program, such as the value BDalResistoreClick brings in.
    e->setMaxLength(lunghezza);
    e->setFont(FontClassico("Times New Roman", 30));
    QPalette p = e->palette();
    p.setColor(QPalette::Text, Navy);
    e->setPalette(p);
    // The tooltip also keeps the field's normal description: Rifiuta puts it back from here once a
    // refusal is over.
    e->setToolTip(QString::fromUtf8(suggerimento));
    e->setAccessibleDescription(e->toolTip());
    // Named by the caption above it, which Alt and its letter lead to.
    etichetta->setBuddy(e);
    // The mnemonic mark is removed from the spoken name: "&Codice SMD" becomes "Codice SMD".
    e->setAccessibleName(etichetta->text().remove(QLatin1Char('&')));
    return e;
}

QPushButton* Pulsante(QWidget* parent, const char* testo, const char* nome, const char* suggerimento, const QRect& r) {
    auto* b = new QPushButton(QString::fromUtf8(testo), parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(r);
    b->setToolTip(QString::fromUtf8(suggerimento));
    b->setAccessibleName(b->text());
    b->setAccessibleDescription(b->toolTip());
    // Enter on a focused button presses it, as Space does.
    b->setAutoDefault(true);
    return b;
}

}  // namespace

TFrSMD::TFrSMD(CollegamentoResistore& resistore, QWidget* parent)
    : FinestraSecondaria(QStringLiteral("FrSMD"), QStringLiteral("Codice SMD"), parent), resistore_(resistore) {
    // The controls have fixed positions and do not follow a resize. The right column ends at 325 +
    // 305 = 630 and the result panel at 192 + 128 = 320, both 10 pixels from the edge.
    setFixedSize(640, 330);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

void TFrSMD::Costruisci() {
    setFont(FontClassico("System", 17));
    const QFont titoli = FontClassico("Times New Roman", 24);
    // The left column ends at 10 + 305 = 315, which leaves 10 pixels before the right one.
    constexpr int Sinistra = 10;
    constexpr int Destra = 325;
    constexpr int Colonna = 305;

    QLabel* LCodice = Etichetta(this, "&Codice SMD", "LCodice", {Sinistra, 6, Colonna, 30}, titoli);
    EdCodice = Campo(this, "EdCodice", "Clicca per scrivere il codice stampato sul resistore", LunghezzaCodice,
                     {Sinistra, 38, Colonna, 46}, LCodice);
    BCod2Val = Pulsante(this, "Codice => Valore", "BCod2Val", "Determina il valore corrispondente ad un dato codice",
                        {Sinistra, 92, Colonna, 30});
    BMostra =
        Pulsante(this, "Mostra sul resistore", "BMostra",
                 "Disegna il valore del codice sul resistore della finestra principale", {Sinistra, 128, Colonna, 30});
    QLabel* LValore = Etichetta(this, "&Valore", "LValore", {Destra, 6, Colonna, 30}, titoli);
    EdValore = Campo(this, "EdValore", "Clicca per scrivere il valore di cui cercare il codice", LunghezzaValore,
                     {Destra, 38, Colonna, 46}, LValore);
    BVal2Cod = Pulsante(this, "Valore => Codice", "BVal2Cod", "Determina i codici che scrivono il valore dato",
                        {Destra, 92, Colonna, 30});
    BDalResistore = Pulsante(this, "Dal resistore", "BDalResistore",
                             "Prende il valore mostrato dalla finestra principale", {Destra, 128, Colonna, 30});

    const QFont testo = FontClassico("System", 15);
    LRifiuto = new QLabel(this);
    LRifiuto->setObjectName(QStringLiteral("LRifiuto"));
    LRifiuto->setGeometry(Sinistra, 166, 620, 22);
    LRifiuto->setFont(testo);
    QPalette rosso = LRifiuto->palette();
    rosso.setColor(QPalette::WindowText, Maroon);
    LRifiuto->setPalette(rosso);

    LRisultato = new QLabel(this);
    LRisultato->setObjectName(QStringLiteral("LRisultato"));
    // The text is shown as it stands; by default a label would take text that looks like markup as
    // rich text.
    LRisultato->setTextFormat(Qt::PlainText);
    LRisultato->setGeometry(Sinistra, 192, 620, 128);
    LRisultato->setFont(testo);
    LRisultato->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LRisultato->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LRisultato->setMargin(6);
    LRisultato->setWordWrap(true);
    // Without this the white background set below would not be painted.
    LRisultato->setAutoFillBackground(true);
    QPalette bianco = LRisultato->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    bianco.setColor(QPalette::WindowText, Qt::black);
    LRisultato->setPalette(bianco);
    // Its codes can be copied, and it is reached by the keyboard too.
    LRisultato->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Comes after the interaction flags, because setting those changes the focus policy as well
    // and would leave the label out of the Tab order.
    LRisultato->setFocusPolicy(Qt::StrongFocus);

    // No code has been read yet, so there is nothing to draw.
    BMostra->setEnabled(false);
    // Tab goes down the code column, then down the value column, and ends on the result.
    QWidget::setTabOrder(EdCodice, BCod2Val);
    QWidget::setTabOrder(BCod2Val, BMostra);
    QWidget::setTabOrder(BMostra, EdValore);
    QWidget::setTabOrder(EdValore, BVal2Cod);
    QWidget::setTabOrder(BVal2Cod, BDalResistore);
    QWidget::setTabOrder(BDalResistore, LRisultato);
    EdCodice->setFocus(Qt::OtherFocusReason);

    connect(EdCodice, &QLineEdit::returnPressed, this, &TFrSMD::BCod2ValClick);
    connect(BCod2Val, &QPushButton::clicked, this, &TFrSMD::BCod2ValClick);
    connect(EdValore, &QLineEdit::returnPressed, this, &TFrSMD::BVal2CodClick);
    connect(BVal2Cod, &QPushButton::clicked, this, &TFrSMD::BVal2CodClick);
    connect(BDalResistore, &QPushButton::clicked, this, &TFrSMD::BDalResistoreClick);
    connect(BMostra, &QPushButton::clicked, this, &TFrSMD::BMostraClick);
}

// An empty reason clears the message and gives both fields their normal description. Otherwise the
// refused field is described by the reason, and the other goes back to its tooltip, even if it was
// the one refused before.
void TFrSMD::Rifiuta(QLineEdit* edit, const QString& perche) {
    LRifiuto->setText(perche);
    for (QLineEdit* e : {EdCodice, EdValore}) {
        e->setAccessibleDescription(e == edit && !perche.isEmpty() ? perche : e->toolTip());
    }
}

void TFrSMD::MostraRisultato(const QString& testo, bool mostrabile) {
    LRisultato->setText(testo);
    // Set with every result, so the button never stays enabled for a code that is no longer shown.
    BMostra->setEnabled(mostrabile);
}

void TFrSMD::BCod2ValClick() {
    // Builds the controls if needed, before their pointers are used.
    Prepara();
    const LetturaSMD l = LeggiCodiceSMD(EdCodice->text().toStdString());
    // On a refusal this becomes empty, so an earlier code cannot be drawn under the new message.
    letto_ = l.codice;
    Rifiuta(EdCodice, QString::fromStdString(l.rifiuto));
    // 0 ohm is one black band, which the main window cannot draw.
    MostraRisultato(l.codice ? QString::fromStdString(DescriviLettura(*l.codice)) : QString(),
                    l.codice && l.codice->tipo != TipoCodiceSMD::Ponticello);
}

void TFrSMD::BVal2CodClick() {
    Prepara();
    const CodiciSMD c = ScriviCodiciSMD(AlMotore(EdValore->text()));
    // The panel now shows codes written from a value, not a code that was read, so the earlier one
    // is dropped and the button is disabled below.
    letto_.reset();
    Rifiuta(EdValore, QString::fromStdString(c.rifiuto));
    // An empty refusal means success. On a refusal the panel is emptied and the reason stands in
    // the label above it.
    MostraRisultato(c.rifiuto.empty() ? QString::fromStdString(DescriviCodici(c)) : QString(), false);
}

void TFrSMD::BDalResistoreClick() {
    Prepara();
    // The value comes in the engine's spelling and is shown with the ohm sign; AlMotore turns it
    // back when the conversion reads the field.
    EdValore->setText(DalMotore(resistore_.ValoreSulResistore()).trimmed());
    BVal2CodClick();
}

void TFrSMD::BMostraClick() {
    // The same condition that enables the button, tested again because letto_ is dereferenced
    // below and the method can be called without the button.
    if (!letto_ || letto_->tipo == TipoCodiceSMD::Ponticello) return;
    // The tolerance follows from the kind of code, as the value alone does not give it.
    resistore_.MostraSulResistore(TestoValoreSMD(*letto_), TolleranzaSMD(letto_->tipo));
    // A refusal's message box gives the keyboard to the main window; it comes back here.
    if (isVisible() && !isActiveWindow()) activateWindow();
}

}  // namespace tarvelo
