// SPDX-License-Identifier: GPL-2.0-or-later
// The about window.
#include "tarvabt.h"

#include <qdrawutil.h>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "classic_fonts.h"
#include "resistor_picture.h"

namespace tarvelo {

namespace {

// A panel with a lowered outer bevel and a raised inner one.
class Pannello : public QFrame {
public:
    explicit Pannello(QWidget* parent) : QFrame(parent) {}

protected:
    // Replaces QFrame's own painting, so a frame style set on the panel would not show. The second
    // bevel is drawn one pixel further in, just inside the first.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        qDrawShadePanel(&p, rect(), palette(), true, 1);
        qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
    }
};

// The label belongs to its parent, which deletes it. The colour goes into the WindowText role, the
// one a QLabel draws its text with.
QLabel* Etichetta(QWidget* parent, const QString& testo, const char* nome, const QRect& r, const QFont& f,
                  const QColor& colore) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colore);
    l->setPalette(p);
    return l;
}

// Draws a green tick as one line through three points, on a transparent ground so that the
// button's own colour shows around it.
QIcon Spunta() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
    return QIcon(pm);
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : FinestraSecondaria(QStringLiteral("AboutBox"), QStringLiteral("Informazioni su Tarvelo"), parent) {
    setFixedSize(399, 255);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
}

// Runs once, from Prepara, before the window is first shown; OKButton is null until then.
void TAboutBox::Costruisci() {
    setFont(FontClassico("System", 16));
    OKButton = new QPushButton(Spunta(), QStringLiteral("OK"), this);

    auto* Panel1 = new Pannello(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(5, 5, 391, 186);
    auto* ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setGeometry(55, 5, 281, 71);
    ProgramIcon->setPixmap(DisegnoResistoreGrande());
    // Stretches the 234 x 58 picture to the label's 281 x 71, about 1.2 times each way.
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setAccessibleName(QStringLiteral("Disegno di un resistore"));
    Etichetta(Panel1, QStringLiteral("Calcolatrice per codice a colori"), "Calc1", {5, 75, 381, 32},
              FontClassico("Comic Sans MS", 23, true), Qt::red);
    Etichetta(Panel1, QStringLiteral("Gli sviluppatori di Tarvelo - Versione 1.4"), "vers", {5, 105, 381, 26},
              FontClassico("Arial Rounded MT Bold", 17, true, true), QColor(0, 128, 0));

    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(154, 208, 96, 33);
    OKButton->setFont(FontClassico("MS Sans Serif", 15, true));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
    // The default flag makes Enter reach a button from elsewhere only in a QDialog, and this
    // window is a plain QWidget. Registering the button lets the base class's keyPressEvent click
    // it.
    ImpostaPulsanteOK(OKButton);
}

// Puts the focus back on OK at each showing, wherever it was when the window was hidden.
// setVisible runs Prepara before the widget is shown, so the button normally exists by now.
void TAboutBox::showEvent(QShowEvent* event) {
    FinestraSecondaria::showEvent(event);
    if (OKButton) OKButton->setFocus(Qt::OtherFocusReason);
}

// Only hides the window: the object and its contents stay for the next Mostra.
void TAboutBox::OKButtonClick() {
    hide();
}

}  // namespace tarvelo
