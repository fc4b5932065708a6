// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up: the application, then the six windows in their order.
#include <QApplication>

#include "app_icon.h"
#include "application.h"
#include "qt_translation.h"
#include "style.h"

int main(int argc, char* argv[]) {
    // The series, colour tables and BandState need no start-up of their own:
    // the tables are constants and the state belongs to the main window.
    QApplication app(argc, argv);
    QApplication::setStyle(new tarvelo::TStile);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tarvelo.Tarvelo"));
    QApplication::setWindowIcon(tarvelo::IconaTarvelo());
    tarvelo::CaricaTraduzioneQt();

    tarvelo::Applicazione finestre;
    finestre.MainForm.show();
    // Where no window manager activates a new window, the program does.
    finestre.MainForm.activateWindow();
    return QApplication::exec();
}
