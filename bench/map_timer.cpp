// SPDX-License-Identifier: GPL-2.0-or-later
// Starts a program and reports how long it took until its first top-level
// window was mapped, and the peak resident memory of the process.
//
//   map_timer PROGRAM [ARGUMENTS...]   ->   "<milliseconds> <peak KiB>"
#include <X11/Xlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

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
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    const auto inizio = std::chrono::steady_clock::now();
    const pid_t figlio = fork();
    if (figlio == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double ms = -1;
    const auto limite = inizio + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < limite) {
        if (XPending(d) == 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && !e.xmap.override_redirect) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inizio).count();
            break;
        }
    }
    // Let the first paint happen, the same for every program measured.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(figlio, SIGTERM);
    int stato = 0;
    rusage uso{};
    wait4(figlio, &stato, 0, &uso);
    XCloseDisplay(d);
    if (ms < 0) {
        std::fprintf(stderr, "no window was mapped\n");
        return 1;
    }
    std::printf("%.1f %ld\n", ms, uso.ru_maxrss);
    return 0;
}
