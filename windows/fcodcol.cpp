// SPDX-License-Identifier: GPL-2.0-or-later
// The table of the resistor colour code.
#include "fcodcol.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <array>

#include "classic_fonts.h"

namespace tarvelo {

namespace {

// Shows a constant table as coloured labels at fixed positions. TCodCol::Costruisci goes through
// it row by row, works out each label's place from its row and column, and gives it the row's
// background and text colours. Stretto narrows the font of a caption too wide for its cell. The
// first row is the heading and has its own position and height.
struct Riga {
    QColor sfondo;
    QColor testo;
    std::array<const char*, 5> celle;
};

// The captions are fixed: "1ppm" without a blank in the white row is as the
// table has always been printed. Silver is the platform's, (192, 192, 192).
const std::array<Riga, 13> Tabella{{
    {{0, 255, 255}, Qt::black, {"Colore", "Banda 1,2,3", "Moltiplicat.", "Tolleranza", "Coef. Temp."}},
    {{0, 0, 0}, Qt::white, {"Nero", "0", "x1", "-", "200 ppm"}},
    {{128, 0, 0}, Qt::white, {"Marrone", "1", "x10", "1%", "100 ppm"}},
    {{255, 0, 0}, Qt::white, {"Rosso", "2", "x100", "2%", "50 ppm"}},
    {{255, 153, 0}, Qt::white, {"Arancione", "3", "x1000", "-", "15 ppm"}},
    {{255, 255, 0}, Qt::black, {"Giallo", "4", "x10000", "-", "25 ppm"}},
    {{0, 128, 0}, Qt::white, {"Verde", "5", "x100000", "0.5%", "-"}},
    {{0, 0, 255}, Qt::white, {"Blu", "6", "x1000000", "0.25%", "10 ppm"}},
    {{128, 0, 128}, Qt::white, {"Viola", "7", "x10000000", "0.1%", "5 ppm"}},
    {{128, 128, 128}, Qt::white, {"Grigio", "8", "x100000000", "0.05%", "-"}},
    {{255, 255, 255}, Qt::black, {"Bianco", "9", "x1000000000", "-", "1ppm"}},
    {{255, 204, 0}, Qt::black, {"Oro", "-", "x0.1", "5%", "-"}},
    {{192, 192, 192}, Qt::black, {"Argento", "-", "x0.01", "10%", "-"}},
}};

// Left edges 95 pixels apart with cells of 91 leave gaps of 4; the last cell ends at 385 + 91 =
// 476, inside the width of 482. The same index reads Riga::celle, so the two arrays must keep the
// same length.
constexpr std::array<int, 5> Colonne{5, 100, 195, 290, 385};
constexpr int LarghezzaCella = 91;

// The font narrowed until the text fits its cell: only the longest
// multiplier, white's, needs it.
QFont Stretto(QFont f, const QString& testo) {
    // The font is measured before the first change, so a text that fits keeps its normal width.
    // Each further step takes off one percent, down to 51 at the least, even if the text is still
    // too wide.
    for (int stretch = 99; stretch > 50 && QFontMetrics(f).horizontalAdvance(testo) > LarghezzaCella; --stretch) {
        f.setStretch(stretch);
    }
    return f;
}

}  // namespace

TCodCol::TCodCol(QWidget* parent)
    : FinestraSecondaria(QStringLiteral("CodCol"), QStringLiteral("Codice a Colori per Resistori"), parent) {
    resize(482, 327);
}

void TCodCol::Costruisci() {
    const QFont carattere = FontClassico("Times New Roman", 17, true);
    setFont(carattere);
    int numero = 1;
    for (std::size_t r = 0; r < Tabella.size(); ++r) {
        const Riga& riga = Tabella[r];
        // The heading ends at 15 + 21 = 36 and the first colour starts at 40. The last row, r =
        // 12, starts at 40 + 20 * 11 = 260 and ends at 280, above the button at 290. Row 0 needs
        // its own case, as r - 1 is unsigned and would wrap.
        const int alto = r == 0 ? 15 : 40 + 20 * static_cast<int>(r - 1);
        const int altezza = r == 0 ? 21 : 20;
        for (std::size_t c = 0; c < Colonne.size(); ++c) {
            const QString testo = QString::fromUtf8(riga.celle[c]);
            auto* l = new QLabel(testo, this);
            // The number runs on across the rows: row r and column c give 5 * r + c + 1, so
            // "Marrone" is Label11.
            l->setObjectName(QStringLiteral("Label%1").arg(numero++));
            l->setGeometry(Colonne[c], alto, LarghezzaCella, altezza);
            l->setAlignment(Qt::AlignCenter);
            // Without this the label would not paint the row's background colour set below.
            l->setAutoFillBackground(true);
            QPalette p = l->palette();
            p.setColor(QPalette::Window, riga.sfondo);
            p.setColor(QPalette::WindowText, riga.testo);
            l->setPalette(p);
            l->setFont(Stretto(carattere, testo));
        }
    }
    auto* Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(180, 290, 121, 31);
    connect(Button1, &QPushButton::clicked, this, &TCodCol::Button1Click);
    ImpostaPulsanteOK(Button1);
}

void TCodCol::Button1Click() {
    // The window is hidden and not destroyed, so its labels remain.
    hide();
}

}  // namespace tarvelo
