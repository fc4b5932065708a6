// SPDX-License-Identifier: GPL-2.0-or-later
// What the GUI tests share: a watch on message boxes and a look at the main window.
#pragma once

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTest>

#include <array>
#include <string>

#include "band_look.h"
#include "paint_thread.h"
#include "window_ops.h"

namespace tarvelo {
class TMainForm;
class TShape;
class TEdit;
}  // namespace tarvelo

namespace tarvelo::test {

// Reads and closes every message box as soon as it opens, so that no test is
// ever left hanging on one; the tests then check what was shown.
class LettoreMessaggi : public QObject {
public:
    struct Messaggio {
        QString titolo;
        QString testo;
        QMessageBox::Icon icona;
        QMessageBox::StandardButtons pulsanti;
        QString dettaglio;  // the informative text under the message
    };

    LettoreMessaggi();
    ~LettoreMessaggi() override;
    // The messages shown since the last call.
    QList<Messaggio> Prendi();
    // Their texts only.
    QStringList Testi();
    // How many were shown since the last Prendi.
    [[nodiscard]] qsizetype Numero() const { return visti_.size(); }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QList<Messaggio> visti_;
};

TShape* Banda(const TMainForm& f, Band b);
TEdit* Campo(const TMainForm& f, Edit e);
std::array<BandLook, NumeroBande> Aspetti(const TMainForm& f);
// The colour painted at the middle of a widget, from a real rendering.
QColor ColoreAlCentro(QWidget* w);
// The main window's client area resized and painted whole, as the screen would get it.
QImage DipingiClient(const TMainForm& f, QSize client);
// Replaces an edit's text by typing, as a user would, with the focus in it;
// any character, not only ASCII.
void Digita(QLineEdit* e, const QString& testo);

// Offscreen unless the caller chose a platform.
void PiattaformaPredefinita();

}  // namespace tarvelo::test

#define TARVELO_GUI_TEST_MAIN(Classe)                      \
    int main(int argc, char** argv) {                      \
        tarvelo::test::PiattaformaPredefinita();           \
        tarvelo::PitturaNelThreadGui(true);                \
        QApplication app(argc, argv);                      \
        Classe prova;                                      \
        return QTest::qExec(&prova, argc, argv);           \
    }
