// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up: the application, then the six windows in their order.
#include <QApplication>

#include "aiuto.h"
#include "app_icon.h"
#include "fcodcol.h"
#include "fstd.h"
#include "gnulic.h"
#include "resval.h"
#include "tarvabt.h"

int main(int argc, char* argv[]) {
    // The series, colour tables and BandState need no start-up of their own:
    // the tables are constants and the state belongs to the main window.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setWindowIcon(tarvelo::IconaTarvelo());

    tarvelo::TMainForm MainForm;
    tarvelo::TAboutBox AboutBox;
    tarvelo::TFrStd FrStd;
    tarvelo::THelpForm HelpForm;
    tarvelo::TCodCol CodCol;
    tarvelo::TGNULicFrm GNULicFrm;
    MainForm.ImpostaFinestre({&AboutBox, &FrStd, &HelpForm, &CodCol, &GNULicFrm});

    MainForm.show();
    // Where no window manager activates a new window, the program does.
    MainForm.activateWindow();
    return QApplication::exec();
}
