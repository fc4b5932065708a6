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
#include "command_line.h"
#include "display_check.h"
#include "qt_translation.h"
#include "style.h"

int main(int argc, char* argv[]) {
    if (const auto uscita = tarvelo::LeggiRigaDiComando(argc, argv)) {
        std::fputs(uscita->testo.c_str(), uscita->errore ? stderr : stdout);
        return uscita->codice;
    }
    // The series, colour tables and BandState need no start-up of their own:
    // the tables are constants and the state belongs to the main window.
    // Fontconfig reads its configuration and font lists, the largest single
    // piece of start-up, while Qt connects to the display: Qt's own FcInit
    // then finds them read, from the same files.
    std::jthread fontconfig([] { FcInit(); });
    // Qt would abort on a display that is missing or does not answer.
    if (const auto mancante = tarvelo::SchermoMancante()) {
        std::fprintf(stderr, "%s\n", mancante->c_str());
        return 1;
    }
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
