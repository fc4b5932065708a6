// SPDX-License-Identifier: GPL-2.0-or-later
// The command line: --help, --version, and nothing else, read before any window.
#include "command_line.h"

#include <string_view>

namespace tarvelo {

namespace {

// Decides from the arguments whether the program prints a text and ends or goes on to open its
// window. Help and version give code 0 on stdout, while anything refused gives code 2 on stderr
// with a hint.
constexpr std::string_view Uso =
    "Uso: tarvelo [OPZIONE]\n"
    "Calcolatrice per il codice a colori dei resistori: apre la finestra in cui\n"
    "dai colori delle bande si ottiene il valore, e da un valore il codice a colori.\n"
    "Non apre file e non ne scrive.\n"
    "\n"
    "  -h, --help     mostra questo aiuto ed esce\n"
    "      --version  mostra la versione ed esce\n";

constexpr std::string_view Suggerimento = "Per l'uso: tarvelo --help\n";

// For "--foo" the text is "tarvelo: opzione sconosciuta: --foo", then the hint on its own line.
UscitaRigaDiComando Rifiuta(std::string_view perche, std::string_view argomento) {
    std::string testo = "tarvelo: ";
    testo.append(perche).append(": ").append(argomento).append("\n").append(Suggerimento);
    return {2, std::move(testo), true};
}

}  // namespace

std::optional<UscitaRigaDiComando> LeggiRigaDiComando(int argc, const char* const argv[]) {
    bool soloFile = false;  // after "--" every argument is a file name
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (!soloFile && (a == "--help" || a == "-h")) return UscitaRigaDiComando{0, std::string(Uso), false};
        if (!soloFile && a == "--version") return UscitaRigaDiComando{0, "tarvelo " TARVELO_VERSION "\n", false};
        if (!soloFile && a == "--") {
            // A lone "--" still opens the window, but "-- --help" is refused as an unexpected
            // argument.
            soloFile = true;
        } else if (!soloFile && a.size() > 1 && a.front() == '-') {
            // The size test keeps front() off an empty argument and sends a single "-" to the
            // branch below.
            return Rifiuta("opzione sconosciuta", a);
        } else {
            return Rifiuta("argomento non previsto", a);
        }
    }
    return std::nullopt;
}

}  // namespace tarvelo
