// SPDX-License-Identifier: GPL-2.0-or-later
// Whether memory grows with use: the peak resident memory of the real window
// after 10 000, 100 000, ... random actions, beside what the heap holds in use
// and keeps free (growth in use is kept objects, growth of the free part is
// fragmentation), and the resident memory before and after many resizes, each
// of which makes seven fonts.
//
//   tarvelo_gui_soak_memory [EVENTS=100000] [RESIZES=20000]
#include <QApplication>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "application.h"
#include "gui_events.h"
#include "gui_support.h"

namespace {

long KiB(const char* campo) {
    std::ifstream stato("/proc/self/status");
    std::string riga;
    while (std::getline(stato, riga)) {
        if (riga.rfind(campo, 0) == 0)
            return std::strtol(riga.c_str() + std::char_traits<char>::length(campo), nullptr, 10);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    tarvelo::test::PiattaformaPredefinita();
    QApplication app(argc, argv);
    const long eventi = argc > 1 ? std::atol(argv[1]) : 100'000;
    const long ridimensionamenti = argc > 2 ? std::atol(argv[2]) : 20'000;

    tarvelo::test::LettoreMessaggi messaggi;
    tarvelo::Applicazione finestre;
    finestre.MainForm.show();
    finestre.MainForm.activateWindow();
    if (!QTest::qWaitForWindowActive(&finestre.MainForm)) std::fprintf(stderr, "the window did not become active\n");
    tarvelo::test::SoakGui soak(finestre, 1223);

    long dopo10k = 0;
    long prossima = 10'000;
    for (long i = 1; i <= eventi; ++i) {
        soak.Evento();
        if (i % 1000 == 0) messaggi.Prendi();
        // At every power of ten from 10 000 on, and at the end.
        if (i == prossima || i == eventi) {
            const long picco = KiB("VmHWM:");
            if (i == 10'000) dopo10k = picco;
            const struct mallinfo2 heap = mallinfo2();
            std::printf("peak RSS after %ld events: %ld KiB (%+ld KiB from 10000); heap in use %zu KiB, free %zu KiB\n",
                        i, picco, dopo10k ? picco - dopo10k : 0L, heap.uordblks / 1024, heap.fordblks / 1024);
            std::fflush(stdout);
            if (i == prossima) prossima *= 10;
        }
    }

    // Resizes: settle first, so that Qt's caches have met every size once.
    for (int i = 0; i < 200; ++i) soak.Ridimensiona();
    QApplication::processEvents();
    const long prima = KiB("VmRSS:");
    for (long i = 0; i < ridimensionamenti; ++i) {
        soak.Ridimensiona();
        if (i % 100 == 0) QApplication::processEvents();
    }
    QApplication::processEvents();
    const long dopo = KiB("VmRSS:");
    std::printf("RSS before %ld resizes: %ld KiB, after: %ld KiB (%+ld KiB)\n", ridimensionamenti, prima, dopo,
                dopo - prima);
    return 0;
}
