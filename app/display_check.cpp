// SPDX-License-Identifier: GPL-2.0-or-later
// Whether the X display the program is about to open answers, asked before Qt.
#include "display_check.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <xcb/xcb.h>

namespace tarvelo {

namespace {

// As Qt chooses: QT_QPA_PLATFORM when set, otherwise Wayland first where a
// Wayland session or display is named, otherwise X.
bool UsaX() {
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    if (!piattaforma.isEmpty()) {
        const QByteArray prima = piattaforma.split(';').constFirst().split(':').constFirst();
        return prima == "xcb";
    }
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland";
}

}  // namespace

std::optional<std::string> SchermoMancante() {
    if (!UsaX()) return std::nullopt;
    const QByteArray schermo = qgetenv("DISPLAY");
    if (schermo.isEmpty()) return "tarvelo: nessuno schermo: imposta DISPLAY o WAYLAND_DISPLAY";
    xcb_connection_t* connessione = xcb_connect(schermo.constData(), nullptr);
    const bool risponde = xcb_connection_has_error(connessione) == 0;
    xcb_disconnect(connessione);
    if (risponde) return std::nullopt;
    return "tarvelo: impossibile aprire lo schermo " + schermo.toStdString();
}

}  // namespace tarvelo
