// SPDX-License-Identifier: GPL-2.0-or-later
// The peak resident memory (VmHWM) after round trips between the window's
// opening size and 3840 x 2160, each size painted whole into the window's
// own backing store, for Tarvelo or for the fair floor:
//
//   tarvelo_round_trip_memory tarvelo|floor [ROUND_TRIPS=3]   ->   "<VmHWM KiB>"
#include <QApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "fair_floor.h"
#include "resval.h"
#include "window_resize.h"

namespace {

long PiccoKiB() {
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga)) {
        if (riga.rfind("VmHWM:", 0) == 0) return std::strtol(riga.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The window at a size, painted as the screen gets it.
void Mostra(QWidget* finestra, QSize dimensione) {
    finestra->resize(dimensione);
    tarvelo::bench::Eventi();
    finestra->repaint();
    tarvelo::bench::Eventi();
}

}  // namespace

int main(int argc, char** argv) {
    const bool pavimento = argc > 1 && std::strcmp(argv[1], "floor") == 0;
    if (argc < 2 || (!pavimento && std::strcmp(argv[1], "tarvelo") != 0)) {
        std::fputs("usage: tarvelo_round_trip_memory tarvelo|floor [ROUND_TRIPS=3]\n", stderr);
        return 2;
    }
    const int giri = argc > 2 ? std::atoi(argv[2]) : 3;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::unique_ptr<tarvelo::TMainForm> principale;
    std::unique_ptr<tarvelo::bench::FinestraEqua> equa;
    QWidget* finestra = nullptr;
    if (pavimento) {
        equa = std::make_unique<tarvelo::bench::FinestraEqua>();
        finestra = &equa->w;
    } else {
        principale = std::make_unique<tarvelo::TMainForm>();
        finestra = principale.get();
    }
    const QSize apertura = tarvelo::DimensioneIniziale(QGuiApplication::primaryScreen()->geometry().size());
    finestra->show();
    Mostra(finestra, apertura);
    for (int i = 0; i < giri; ++i) {
        Mostra(finestra, {3840, 2160});
        Mostra(finestra, apertura);
    }
    std::printf("%ld\n", PiccoKiB());
    return 0;
}
