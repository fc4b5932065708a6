// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up: the application, then the windows in their order.
#include <QApplication>

#include <cstdio>
#include <thread>

#include <fontconfig/fontconfig.h>
#include <malloc.h>

#include "app_icon.h"
#include "application.h"
#include "classic_fonts.h"
#include "paint_thread.h"
#include "qt_translation.h"
#include "style.h"

namespace {

// Qt aborts without a display, telling the user to reinstall: say what is missing instead.
bool SenzaSchermo() {
    const auto vuota = [](const char* nome) { return qEnvironmentVariableIsEmpty(nome); };
    return vuota("QT_QPA_PLATFORM") && vuota("DISPLAY") && vuota("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (SenzaSchermo()) {
        std::fputs("tarvelo: nessuno schermo: imposta DISPLAY o WAYLAND_DISPLAY\n", stderr);
        return 1;
    }
    // The series, colour tables and BandState need no start-up of their own:
    // the tables are constants and the state belongs to the main window.
    tarvelo::PitturaNelThreadGui(true);
    // Fontconfig reads its configuration and font lists, the largest single
    // piece of start-up, while Qt connects to the display: Qt's own FcInit
    // then finds them read, from the same files.
    std::jthread fontconfig([] { FcInit(); });
    QApplication app(argc, argv);
    QApplication::setStyle(new tarvelo::TStile);
    fontconfig.join();
    malloc_trim(0);  // what the parse freed in the thread's own heap, given back
    tarvelo::FontApplicazioneProporzionale();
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
