// SPDX-License-Identifier: GPL-2.0-or-later
// The window of the best series and parallel combinations of standard values.
#include "fcombinazioni.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QThread>

#include <atomic>

#include "classic_fonts.h"

namespace tarvelo {

namespace {

// The engine writes "W" for the ohm sign; the window shows Ω and gives "W" back.
QString Mostrato(const std::string& testo) {
    return QString::fromStdString(testo).replace(QLatin1Char('W'), QChar(0x03A9));
}
std::string DelMotore(const QString& testo) {
    // replace() changes the string in place, so it works on a copy. A "W" typed by the user passes
    // through as it is.
    return QString(testo).replace(QChar(0x03A9), QLatin1Char('W')).toStdString();
}

// A line "Etichetta:" with its edit or box, named by the label.
QLabel* Etichetta(const char* testo, QWidget* campo, QWidget* genitore) {
    auto* l = new QLabel(QString::fromUtf8(testo), genitore);
    // The buddy makes Alt with the letter after "&" move the focus to the field.
    l->setBuddy(campo);
    // The mark and the colon are left out of the spoken name: "&Parti al massimo:" becomes "Parti
    // al massimo".
    campo->setAccessibleName(l->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    return l;
}

}  // namespace

// One search, shared by the window and its thread. The request is filled in before the thread
// starts, and the window reads the outcome only after the thread has finished. Only the cancel
// flag is used by both while the search runs, so it alone is atomic.
struct TFrCombinazioni::Lavoro {
    RichiestaCombinazioni richiesta;
    std::atomic<bool> annulla{false};
    EsitoCombinazioni esito;
};

TFrCombinazioni::TFrCombinazioni(QWidget* parent)
    : FinestraSecondaria(QStringLiteral("FrCombinazioni"), QStringLiteral("Combinazioni serie/parallelo"), parent) {
    resize(560, 420);
}

TFrCombinazioni::~TFrCombinazioni() {
    // A QThread must not be destroyed while it runs, so each one is told to stop and waited for.
    // The finished handler needs the event loop and cannot run here, hence the delete by hand.
    // Threads it has already handled are no longer in fili_, so none is deleted twice.
    for (auto& [filo, lavoro] : fili_) {
        lavoro->annulla = true;
        filo->wait();
        delete filo;
    }
}

void TFrCombinazioni::Costruisci() {
    setFont(FontClassico("System", 17));
    EdObiettivo = new QLineEdit(this);
    CbSerie = new QComboBox(this);
    CbParti = new QComboBox(this);
    EdDa = new QLineEdit(QStringLiteral("1 \u03A9"), this);
    EdA = new QLineEdit(QStringLiteral("10 M\u03A9"), this);
    EdEscludi = new QLineEdit(this);
    BCalcola = new QPushButton(QStringLiteral("&Calcola"), this);
    BDalResistore = new QPushButton(QStringLiteral("Dal &resistore"), this);
    LRicerca = new QLabel(QStringLiteral("Ricerca in corso..."), this);
    LvRisultati = new QListWidget(this);
    LRifiuto = new QLabel(this);
    const std::pair<QWidget*, const char*> nomi[] = {
        {EdObiettivo, "EdObiettivo"},
        {CbSerie, "CbSerie"},
        {CbParti, "CbParti"},
        {EdDa, "EdDa"},
        {EdA, "EdA"},
        {EdEscludi, "EdEscludi"},
        {BCalcola, "BCalcola"},
        {BDalResistore, "BDalResistore"},
        {LvRisultati, "LvRisultati"},
        {LRifiuto, "LRifiuto"},
        {LRicerca, "LRicerca"},
    };
    for (const auto& [controllo, nome] : nomi) controllo->setObjectName(QString::fromLatin1(nome));

    // The position in the box is the series number that the engine receives, so the items must
    // stay in the order of SerieParti.
    for (const SerieCombinazioni& s : SerieParti)
        CbSerie->addItem(QString::fromLatin1(s.nome.data(), static_cast<int>(s.nome.size())));
    for (const char* n : {"2", "3", "4"}) CbParti->addItem(QString::fromLatin1(n));
    CbSerie->setCurrentIndex(3);
    // The main window's series replaces the default, index 3, if a source was set before this
    // runs. A negative series leaves the default.
    if (resistore_) {
        if (const int s = resistore_().serie; s >= 0) CbSerie->setCurrentIndex(s);
    }
    // Index 1 is "3": BCalcolaClick gets the number of parts by adding 2 to the index.
    CbParti->setCurrentIndex(1);
    EdObiettivo->setPlaceholderText(QStringLiteral("per esempio 4K7, 3.3K o 0,47"));
    EdEscludi->setPlaceholderText(QStringLiteral("valori separati da spazi: 4K7 10K"));
    EdObiettivo->setToolTip(QStringLiteral("Il valore da ottenere, scritto come nel campo Valore"));
    EdEscludi->setToolTip(QStringLiteral("Valori standard da non usare, separati da spazi"));
    BCalcola->setToolTip(QStringLiteral("Cerca le dieci combinazioni migliori (anche Invio)"));
    BDalResistore->setToolTip(QStringLiteral("Prende valore e tolleranza dalla finestra principale"));
    LvRisultati->setAccessibleName(QStringLiteral("Combinazioni"));
    LvRisultati->setSelectionMode(QAbstractItemView::SingleSelection);
    LRifiuto->setWordWrap(false);
    QPalette rosso = LRifiuto->palette();
    rosso.setColor(QPalette::WindowText, QColor(160, 0, 0));
    LRifiuto->setPalette(rosso);
    LRicerca->hide();

    auto* griglia = new QGridLayout(this);
    griglia->addWidget(Etichetta("&Obiettivo:", EdObiettivo, this), 0, 0);
    griglia->addWidget(EdObiettivo, 0, 1, 1, 3);
    griglia->addWidget(Etichetta("&Serie:", CbSerie, this), 1, 0);
    griglia->addWidget(CbSerie, 1, 1);
    griglia->addWidget(Etichetta("&Parti al massimo:", CbParti, this), 1, 2);
    griglia->addWidget(CbParti, 1, 3);
    griglia->addWidget(Etichetta("&Da:", EdDa, this), 2, 0);
    griglia->addWidget(EdDa, 2, 1);
    griglia->addWidget(Etichetta("&A:", EdA, this), 2, 2);
    griglia->addWidget(EdA, 2, 3);
    griglia->addWidget(Etichetta("&Escludi:", EdEscludi, this), 3, 0);
    griglia->addWidget(EdEscludi, 3, 1, 1, 3);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(BCalcola);
    pulsanti->addWidget(BDalResistore);
    pulsanti->addStretch();
    pulsanti->addWidget(LRicerca);
    griglia->addLayout(pulsanti, 4, 0, 1, 4);
    griglia->addWidget(LRifiuto, 5, 0, 1, 4);
    griglia->addWidget(LvRisultati, 6, 0, 1, 4);
    griglia->setRowStretch(6, 1);
    griglia->setColumnStretch(1, 1);
    griglia->setColumnStretch(3, 1);

    for (QLineEdit* e : {EdObiettivo, EdDa, EdA, EdEscludi}) {
        connect(e, &QLineEdit::returnPressed, this, &TFrCombinazioni::BCalcolaClick);
    }
    connect(BCalcola, &QPushButton::clicked, this, &TFrCombinazioni::BCalcolaClick);
    connect(BDalResistore, &QPushButton::clicked, this, &TFrCombinazioni::BDalResistoreClick);
    auto* copia = new QShortcut(QKeySequence::Copy, LvRisultati);
    // The shortcut works only with the focus on the list, so the edits keep their own copy
    // command.
    copia->setContext(Qt::WidgetShortcut);
    connect(copia, &QShortcut::activated, this, &TFrCombinazioni::CopiaRiga);
    setTabOrder(EdObiettivo, CbSerie);
    setTabOrder(CbSerie, CbParti);
    setTabOrder(CbParti, EdDa);
    setTabOrder(EdDa, EdA);
    setTabOrder(EdA, EdEscludi);
    setTabOrder(EdEscludi, BCalcola);
    setTabOrder(BCalcola, BDalResistore);
    setTabOrder(BDalResistore, LvRisultati);
}

QLineEdit* TFrCombinazioni::CampoDi(CampoCombinazioni campo) const {
    // Gives null when the refusal belongs to no field; Mostra then describes none.
    switch (campo) {
        case CampoCombinazioni::Obiettivo: return EdObiettivo;
        case CampoCombinazioni::Da: return EdDa;
        case CampoCombinazioni::A: return EdA;
        case CampoCombinazioni::Escludi: return EdEscludi;
        case CampoCombinazioni::Nessuno: break;
    }
    return nullptr;
}

void TFrCombinazioni::Annulla() {
    // Does not wait for the thread, which stays in fili_ until it ends. Letting go of lavoro_ is
    // what makes the finished handler drop its outcome, even if the search was complete before it
    // saw the flag.
    if (lavoro_) lavoro_->annulla = true;
    lavoro_.reset();
    // The label is null until Costruisci has run, and hideEvent may call this earlier.
    if (LRicerca) LRicerca->hide();
}

void TFrCombinazioni::BCalcolaClick() {
    // The controls are null until the window has been built.
    Prepara();
    Annulla();
    auto lavoro = std::make_shared<Lavoro>();
    // The fields are read here, in the window's thread; the search works on these copies and
    // touches no widget. Box indices 0, 1 and 2 stand for 2, 3 and 4 parts.
    lavoro->richiesta = {DelMotore(EdObiettivo->text()), CbSerie->currentIndex(), CbParti->currentIndex() + 2,
                         DelMotore(EdDa->text()),        DelMotore(EdA->text()),  DelMotore(EdEscludi->text())};
    lavoro_ = lavoro;
    // The thread's function holds its own reference to the job, which therefore outlives a cancel
    // that resets lavoro_.
    QThread* filo =
        QThread::create([lavoro] { lavoro->esito = CercaCombinazioni(lavoro->richiesta, &lavoro->annulla); });
    fili_.emplace_back(filo, lavoro);
    // Connected before start(), so that even a very short search is not missed. With this window
    // as the context, the handler runs in the window's thread and may use the controls.
    connect(filo, &QThread::finished, this, [this, filo, lavoro] {
        // Done for cancelled searches too: the entry goes first, then the thread is left to
        // deleteLater(), so the destructor cannot meet it again.
        std::erase_if(fili_, [filo](const auto& f) { return f.first == filo; });
        filo->deleteLater();
        // A newer request or a cancel has replaced this job, so its outcome is not shown. The
        // handler still holds the old job, so a new one cannot have the same address.
        if (lavoro != lavoro_) return;
        // Cleared before Mostra emits its signal, so a receiver finds InCorso() false and can
        // start another search.
        lavoro_.reset();
        LRicerca->hide();
        // The series comes from the request, as the box may have been changed during the search.
        Mostra(lavoro->esito, lavoro->richiesta.serie);
    });
    LRicerca->show();
    filo->start();
}

void TFrCombinazioni::Mostra(const EsitoCombinazioni& esito, int serie) {
    // Cleared on a refusal too, so that the lines of an earlier search do not stand beside it.
    LvRisultati->clear();
    const QString rifiuto = Mostrato(esito.rifiuto);
    LRifiuto->setText(rifiuto);
    // All four descriptions are emptied first; otherwise a field refused last time would keep its
    // message.
    for (QLineEdit* e : {EdObiettivo, EdDa, EdA, EdEscludi}) e->setAccessibleDescription(QString());
    if (QLineEdit* e = CampoDi(esito.campo)) e->setAccessibleDescription(rifiuto);
    for (const Combinazione& c : esito.migliori) {
        // Built with the list as its parent, the item adds itself to the end.
        auto* riga = new QListWidgetItem(Mostrato(TestoCombinazione(c)), LvRisultati);
        // The first line of the tooltip is the interval, followed by one line for each part: three
        // parts make four lines.
        QStringList suggerimento{Mostrato(TestoIntervallo(c, serie))};
        for (const double v : c.valoriParti) suggerimento << Mostrato(DescriviParte(v, serie));
        riga->setToolTip(suggerimento.join(QLatin1Char('\n')));
    }
    // With a current row set, the copy command works at once.
    if (LvRisultati->count() > 0) LvRisultati->setCurrentRow(0);
    Q_EMIT risultatiMostrati();
}

void TFrCombinazioni::BDalResistoreClick() {
    Prepara();
    if (!resistore_) return;
    const Calcolatrice::Resistore r = resistore_();
    EdObiettivo->setText(Mostrato(r.valore).trimmed());
    // A negative series leaves the user's choice in the box.
    if (r.serie >= 0) CbSerie->setCurrentIndex(r.serie);
}

void TFrCombinazioni::CopiaRiga() {
    // There is no current item in an empty list. The copied text has the ohm sign as shown, not
    // the engine's "W".
    if (const QListWidgetItem* riga = LvRisultati->currentItem()) QApplication::clipboard()->setText(riga->text());
}

void TFrCombinazioni::hideEvent(QHideEvent* event) {
    // A hidden window neither keeps a search going nor receives its lines later.
    Annulla();
    FinestraSecondaria::hideEvent(event);
}

}  // namespace tarvelo
