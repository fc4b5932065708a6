// SPDX-License-Identifier: GPL-2.0-or-later
// Random use of the real main window: presses, clicks, typing, Enter, focus
// changes, resizes and menu commands, for the soak and its memory figures.
#pragma once

#include <cstdint>
#include <random>

#include "numeric_checks.h"

namespace tarvelo {
struct Applicazione;
}

namespace tarvelo::test {

class SoakGui {
public:
    SoakGui(Applicazione& app, std::uint32_t seme);

    // One random event, as a user would cause it, and what it was for the
    // numeric checks. Message boxes are left to whoever watches them.
    ControlliNumerici::Azione Evento();
    // Resizes the client area only, to one of a few sizes in turn.
    void Ridimensiona();

private:
    int Fino(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    void Digita();

    Applicazione& app_;
    std::mt19937 rng_;
    int prossimaMisura_ = 0;
};

}  // namespace tarvelo::test
