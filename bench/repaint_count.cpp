// SPDX-License-Identifier: GPL-2.0-or-later
// A fixed number of resizes with their repaint, for counting the work they do
// with callgrind, which a shared machine's clock cannot tell apart; run as it
// is, it prints the minimum and median time of one repaint:
//
//   valgrind --tool=callgrind --toggle-collect='*Ridipingi*' build/release/bench/tarvelo_repaint_count seen|new W H N
//   [floor]
//
// "seen" goes back and forth between the design size and W x H (only the
// large repaint is counted); "new" repaints N sizes near it,
// into one image, as a drag's steps would be but with memory already touched;
// "drag" makes N steps from 800 x 600 to W x H, each into an image of its own,
// as a live drag of the window's corner does (repaint_instructions.sh counts
// each step). With "floor", the same through the fair floor (fair_floor.h).
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "fair_floor.h"
#include "resval.h"
#include "style.h"
#include "window_resize.h"

namespace {

// The repaint counted.
__attribute__((noinline)) void Ridipingi(QWidget* client, QSize dimensione, QImage& immagine) {
    tarvelo::bench::Ridimensiona(client, dimensione);
    client->render(&immagine);
}

// Marks the end of the counted steps, for callgrind's --dump-before.
__attribute__((noinline)) void FinePassi() {
    asm volatile("");
}

}  // namespace

int main(int argc, char** argv) {
    const bool pavimento = argc == 6 && std::strcmp(argv[5], "floor") == 0;
    if ((argc != 5 && !pavimento) ||
        (std::strcmp(argv[1], "seen") != 0 && std::strcmp(argv[1], "new") != 0 && std::strcmp(argv[1], "drag") != 0)) {
        std::fputs("usage: tarvelo_repaint_count seen|new|drag WIDTH HEIGHT COUNT [floor]\n", stderr);
        return 2;
    }
    const bool visto = std::strcmp(argv[1], "seen") == 0;
    const bool trascina = std::strcmp(argv[1], "drag") == 0;
    const int w = std::atoi(argv[2]);
    const int h = std::atoi(argv[3]);
    const int volte = std::atoi(argv[4]);
    if (w < 200 || h < 200 || w > 16384 || h > 16384 || volte < 1) {
        std::fputs("tarvelo_repaint_count: size from 200 to 16384, count at least 1\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new tarvelo::TStile);
    std::unique_ptr<tarvelo::TMainForm> principale;
    std::unique_ptr<tarvelo::bench::FinestraEqua> equa;
    QWidget* client = nullptr;
    if (pavimento) {
        equa = std::make_unique<tarvelo::bench::FinestraEqua>();
        equa->w.show();
        client = equa->client;
    } else {
        principale = std::make_unique<tarvelo::TMainForm>();
        principale->show();
        client = principale->Client();
    }
    QImage grande(w, h, QImage::Format_ARGB32_Premultiplied);
    QImage piccola(632, 325, QImage::Format_ARGB32_Premultiplied);
    grande.fill(0);
    // The small repaint between two large ones; a window runs its events
    // after every paint, at the size it painted.
    const auto piccolo = [&] {
        tarvelo::bench::Eventi();
        tarvelo::bench::Ridimensiona(client, piccola.size());
        client->render(&piccola);
        tarvelo::bench::Eventi();
    };
    if (visto) {
        // Twice each, so that every font the size asks for has been realised.
        for (int i = 0; i < 2; ++i) {
            tarvelo::bench::Ridimensiona(client, {w, h});
            client->render(&grande);
            piccolo();
        }
    }
    std::vector<double> tempi;
    for (int i = 1; i <= volte; ++i) {
        QElapsedTimer t;
        if (visto) {
            t.start();
            Ridipingi(client, {w, h}, grande);
            tempi.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
            piccolo();
        } else if (trascina) {
            const QSize dimensione = tarvelo::bench::PassoDelTrascinamento(i, volte, {w, h});
            QImage passo(dimensione, QImage::Format_ARGB32_Premultiplied);
            t.start();
            Ridipingi(client, dimensione, passo);
            tempi.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        } else {
            const QSize dimensione(w - i % 97, h - i / 97 % 89);
            QImage parte(grande.bits(), dimensione.width(), dimensione.height(), grande.bytesPerLine(),
                         grande.format());
            t.start();
            Ridipingi(client, dimensione, parte);
            tempi.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
    }
    FinePassi();
    std::sort(tempi.begin(), tempi.end());
    std::printf("min %.3f ms, median %.3f ms\n", tempi.front(), tempi[tempi.size() / 2]);
    return 0;
}
