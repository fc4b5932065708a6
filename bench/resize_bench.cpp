// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's rescaling: FormResize alone, and a resize with the
// complete repaint of the client area it causes, rendered into an image of
// that size, for a size met before (its fonts kept) and for new ones; and a
// live drag. Each beside the same through the fair floor: stock Qt widgets at
// the same rectangles, in the same fonts, with the same texts.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

#include <sys/mman.h>

#include "fair_floor.h"
#include "resval.h"
#include "style.h"
#include "window_resize.h"

namespace {

// The two windows compared, each with its client area.
struct Tarvelo {
    tarvelo::TMainForm f;
    Tarvelo() { f.show(); }
    [[nodiscard]] QWidget* Client() const { return f.Client(); }
};
struct Pavimento {
    tarvelo::bench::FinestraEqua f;
    Pavimento() { f.w.show(); }
    [[nodiscard]] QWidget* Client() const { return f.client; }
};

template <class Finestra>
void FormResizeA4KDi(benchmark::State& state) {
    const Finestra finestra;
    QWidget* client = finestra.Client();
    for (auto _ : state) {
        state.PauseTiming();
        client->resize(632, 325);
        QApplication::processEvents();
        state.ResumeTiming();
        client->resize(3840, 2160);  // lays the controls out at once
    }
}
void BM_FormResizeA4K(benchmark::State& state) {
    FormResizeA4KDi<Tarvelo>(state);
}
void BM_FormResizeA4KPavimento(benchmark::State& state) {
    FormResizeA4KDi<Pavimento>(state);
}
BENCHMARK(BM_FormResizeA4K)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormResizeA4KPavimento)->Unit(benchmark::kMillisecond);

// A resize and the paint of every control, as the screen would get it.
void RidimensionaEDipingi(QWidget* client, QSize dimensione, QImage& immagine) {
    tarvelo::bench::Ridimensiona(client, dimensione);
    if (immagine.size() != dimensione) immagine = QImage(dimensione, QImage::Format_ARGB32_Premultiplied);
    client->render(&immagine);
}

// Back and forth between the design size and this one: the fonts are kept.
template <class Finestra>
void RidisegnoVista(benchmark::State& state) {
    const Finestra finestra;
    QWidget* client = finestra.Client();
    const QSize grande(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage immagine;
    QImage piccola;
    RidimensionaEDipingi(client, grande, immagine);
    for (auto _ : state) {
        state.PauseTiming();
        // A window runs its events after every paint, at the size it painted.
        tarvelo::bench::Eventi();
        RidimensionaEDipingi(client, {632, 325}, piccola);
        tarvelo::bench::Eventi();
        state.ResumeTiming();
        RidimensionaEDipingi(client, grande, immagine);
    }
}

// Every iteration a size not met before, near the one given.
template <class Finestra>
void RidisegnoNuova(benchmark::State& state) {
    const Finestra finestra;
    QWidget* client = finestra.Client();
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    QImage immagine;
    int passo = 0;
    for (auto _ : state) {
        ++passo;
        RidimensionaEDipingi(client, {w - passo % 97, h - passo / 97 % 89}, immagine);
    }
}

// Each beside the same through the fair floor, which paints what Qt paints
// for these controls and nothing of the window's own.
void BM_RidisegnoDimensioneVista(benchmark::State& state) {
    RidisegnoVista<Tarvelo>(state);
}
void BM_RidisegnoDimensioneVistaPavimento(benchmark::State& state) {
    RidisegnoVista<Pavimento>(state);
}
void BM_RidisegnoDimensioneNuova(benchmark::State& state) {
    RidisegnoNuova<Tarvelo>(state);
}
void BM_RidisegnoDimensioneNuovaPavimento(benchmark::State& state) {
    RidisegnoNuova<Pavimento>(state);
}
void Dimensioni(benchmark::internal::Benchmark* b) {
    b->Args({1024, 633})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_RidisegnoDimensioneVista)->Apply(Dimensioni);
BENCHMARK(BM_RidisegnoDimensioneVistaPavimento)->Apply(Dimensioni);
BENCHMARK(BM_RidisegnoDimensioneNuova)->Apply(Dimensioni);
BENCHMARK(BM_RidisegnoDimensioneNuovaPavimento)->Apply(Dimensioni);

// An image in memory new from the system, as a window's backing store takes
// a new shared segment at every larger size: its first touch costs the same
// page faults for every program.
QImage ImmagineNuova(QSize dimensione) {
    struct Mappa {
        void* dati;
        std::size_t byte;
    };
    const qsizetype riga = qsizetype(dimensione.width()) * 4;
    const auto byte = static_cast<std::size_t>(riga) * static_cast<std::size_t>(dimensione.height());
    void* dati = mmap(nullptr, byte, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (dati == MAP_FAILED) return QImage(dimensione, QImage::Format_ARGB32_Premultiplied);
    const auto libera = [](void* info) {
        const auto* m = static_cast<Mappa*>(info);
        munmap(m->dati, m->byte);
        delete m;
    };
    return QImage(static_cast<uchar*>(dati), dimensione.width(), dimensione.height(), riga,
                  QImage::Format_ARGB32_Premultiplied, libera, new Mappa{dati, byte});
}

// A live drag from 800 x 600 to 3840 x 2160 in 50 steps, each a new size: the
// worst step is what the user feels; the steps' times are added to passi.
void Trascina(QWidget* client, std::vector<double>& passi) {
    QImage immagine;
    for (int i = 1; i <= 50; ++i) {
        QElapsedTimer t;
        t.start();
        const QSize dimensione = tarvelo::bench::PassoDelTrascinamento(i, 50, {3840, 2160});
        tarvelo::bench::Ridimensiona(client, dimensione);
        immagine = ImmagineNuova(dimensione);
        client->render(&immagine);
        passi.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
    }
}

void Riassumi(benchmark::State& state, std::vector<double> passi) {
    std::sort(passi.begin(), passi.end());
    state.counters["worst_step_ms"] = passi.back();
    state.counters["median_step_ms"] = passi[passi.size() / 2];
}

template <class Finestra>
void TrascinaA4KDi(benchmark::State& state) {
    std::vector<double> passi;
    for (auto _ : state) {
        state.PauseTiming();
        const Finestra finestra;
        state.ResumeTiming();
        Trascina(finestra.Client(), passi);
    }
    Riassumi(state, std::move(passi));
}

void BM_TrascinaA4K(benchmark::State& state) {
    TrascinaA4KDi<Tarvelo>(state);
}
void BM_TrascinaA4KPavimento(benchmark::State& state) {
    TrascinaA4KDi<Pavimento>(state);
}
BENCHMARK(BM_TrascinaA4K)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TrascinaA4KPavimento)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new tarvelo::TStile);  // as the program has it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
