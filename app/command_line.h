// SPDX-License-Identifier: GPL-2.0-or-later
// The command line: --help, --version, and nothing else, read before any window.
#pragma once

#include <optional>
#include <string>

namespace tarvelo {

// What the program prints instead of opening its window, and how it ends.
struct UscitaRigaDiComando {
    int codice;         // 0 for --help and --version, 2 for an argument it does not take
    std::string testo;  // whole lines
    bool errore;        // printed on stderr rather than stdout
};

// Nothing when the window is to open; the arguments are read left to right,
// and the first that decides ends the reading.
std::optional<UscitaRigaDiComando> LeggiRigaDiComando(int argc, const char* const argv[]);

}  // namespace tarvelo
