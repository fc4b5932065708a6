// SPDX-License-Identifier: GPL-2.0-or-later
// The help window: one page for each command and menu, in rows of four tabs.
#include "aiuto.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <array>

#include "classic_fonts.h"
#include "resources.h"
#include "tabbed_notebook.h"

namespace tarvelo {

namespace {

// Turns a fixed table of titles and resource paths into a notebook of read-only texts.
// THelpForm::Costruisci walks the table in order, reads each text through Testo and adds it under
// its title, so the order of the rows is the order of the tabs. PaginaIniziale counts in the same
// order. The tab font and the opening page are set once the pages have been added.
struct Pagina {
    const char* titolo;
    const char* memo;
    const char* testo;  // resource
    bool grassetto;     // "System" bold, or the window's own font
};

constexpr std::array<Pagina, 9> Pagine{{
    {"Colori => Valore", "Memo1", ":/aiuto/colori_valore.txt", true},
    {"Valore => Colori", "Memo2", ":/aiuto/valore_colori.txt", true},
    {"Valore Precedente", "Memo10", ":/aiuto/valore_precedente.txt", false},
    {"Valore Successivo", "Memo3", ":/aiuto/valore_successivo.txt", true},
    {"File", "Memo7", ":/aiuto/file.txt", false},
    {"Standard", "Memo9", ":/aiuto/standard.txt", false},
    {"Strumenti", "Memo11", ":/aiuto/strumenti.txt", false},
    {"Opzioni", "Memo4", ":/aiuto/opzioni.txt", true},
    {"Aiuto", "Memo6", ":/aiuto/aiuto.txt", false},
}};

QString Testo(const char* risorsa) {
    QFile f(QString::fromLatin1(risorsa));
    // A resource that cannot be opened gives an empty text, so its tab still appears, with a blank
    // page.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

}  // namespace

THelpForm::THelpForm(QWidget* parent)
    : FinestraSecondaria(QStringLiteral("HelpForm"), QStringLiteral("Come usare Tarvelo"), parent) {
    resize(594, 310);
}

void THelpForm::Costruisci() {
    // Comes before the loop below, where Testo opens the ":/aiuto/" paths.
    CaricaRisorseFinestre();
    setFont(FontClassico("System", 17));
    TabbedNotebook1 = new TabbedNotebook(4, this);
    TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(TabbedNotebook1);
    for (const Pagina& p : Pagine) {
        auto* memo = new QPlainTextEdit(Testo(p.testo));
        memo->setObjectName(QString::fromLatin1(p.memo));
        memo->setAccessibleName(QString::fromUtf8(p.titolo));
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        if (p.grassetto) {
            memo->setFont(FontClassico("System", 17, true));
            // palette() gives no write access to the widget's own palette: a copy is changed and
            // set back.
            QPalette c = memo->palette();
            c.setColor(QPalette::Text, Qt::black);
            memo->setPalette(c);
        }
        TabbedNotebook1->AggiungiPagina(QString::fromUtf8(p.titolo), memo);
    }
    TabbedNotebook1->ImpostaFontSchede(FontClassico("MS Sans Serif", 13));
    // Counted from 0: index 4 in Pagine is the fifth row, "File". A row inserted before it would
    // move the opening page.
    TabbedNotebook1->ImpostaPagina(PaginaIniziale);
}

}  // namespace tarvelo
