// SPDX-License-Identifier: GPL-2.0-or-later
// A resize as a user makes it, for the benchmarks.
#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QSize>
#include <QWidget>

namespace tarvelo::bench {

// The window resized with its client, not the client alone: the window's
// events, when they run, then lay the client out at that same size, as they
// do after a user's resize, instead of putting it back to the window's.
inline void Ridimensiona(QWidget* client, QSize dimensione) {
    QWidget* finestra = client->window();
    finestra->resize(dimensione + finestra->size() - client->size());
    client->resize(dimensione);  // at once, not when the window's layout runs
}

// Step i of passi of a live drag of the window's corner from 800 x 600 to fine.
inline QSize PassoDelTrascinamento(int i, int passi, QSize fine) {
    return {800 + (fine.width() - 800) * i / passi, 600 + (fine.height() - 600) * i / passi};
}

// The events a window runs after a paint, to the last: a zero timer queued
// by one of them runs too.
inline void Eventi() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}

}  // namespace tarvelo::bench
