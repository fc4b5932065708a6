// SPDX-License-Identifier: GPL-2.0-or-later
// Starts a program and reports how long it took until its first top-level
// window was mapped and until that window was first painted (its first X
// DAMAGE event), then, once it has settled, its peak and proportional
// resident memory.
//
//   paint_timer PROGRAM [ARGUMENTS...]
//     ->   "<ms to map> <ms to first paint> <VmHWM KiB> <Pss KiB>"
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

// Windows can be gone by the time they are watched; that is no error here.
int Ignora(Display*, XErrorEvent*) {
    return 0;
}

long Campo(const std::string& file, const std::string& nome) {
    std::ifstream in(file);
    std::string riga;
    while (std::getline(in, riga)) {
        if (riga.rfind(nome, 0) == 0) return std::stol(riga.substr(nome.size()));
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    int baseDanni = 0;
    int baseErrori = 0;
    if (!XDamageQueryExtension(d, &baseDanni, &baseErrori)) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(Ignora);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    using Orologio = std::chrono::steady_clock;
    const auto inizio = Orologio::now();
    const pid_t figlio = fork();
    if (figlio == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const auto ms = [&inizio] { return std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count(); };
    double mappa = -1;
    double pittura = -1;
    std::set<Window> mappate;
    const auto limite = inizio + std::chrono::seconds(120);  // room for a run under valgrind
    while (pittura < 0 && Orologio::now() < limite) {
        if (XPending(d) == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == CreateNotify && !e.xcreatewindow.override_redirect) {
            // Watched from its creation, so that no paint comes before the watch.
            XDamageCreate(d, e.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (e.type == MapNotify && !e.xmap.override_redirect) {
            mappate.insert(e.xmap.window);
            if (mappa < 0) mappa = ms();
        } else if (e.type == baseDanni + XDamageNotify) {
            const auto& danno = reinterpret_cast<const XDamageNotifyEvent&>(e);
            if (mappate.count(danno.drawable)) pittura = ms();
        }
    }
    // Settled as a user would find it, then measured and ended.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::string proc = "/proc/" + std::to_string(figlio);
    const long picco = Campo(proc + "/status", "VmHWM:");
    const long pss = Campo(proc + "/smaps_rollup", "Pss:");
    kill(figlio, SIGTERM);
    int stato = 0;
    waitpid(figlio, &stato, 0);
    XCloseDisplay(d);
    if (pittura < 0) {
        std::fprintf(stderr, "no window was painted\n");
        return 1;
    }
    std::printf("%.2f %.2f %ld %ld\n", mappa, pittura, picco, pss);
    return 0;
}
