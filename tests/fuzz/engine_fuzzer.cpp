// SPDX-License-Identifier: GPL-2.0-or-later
// Arbitrary bytes as a sequence of user events on the engine; after every event
// the invariants must hold, or the run stops with what broke.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "events.h"
#include "invariants.h"
#include "numeric_checks.h"
#include "tool_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t n) {
    using namespace tarvelo::test;
    Calcolo m;
    Invarianti inv;
    ControlliNumerici numeri;
    std::size_t passo = 0;
    bool cercato = false;
    for (const Evento& e : LeggiEventi(std::span(dati, n))) {
        numeri.Prima(m, e);
        Applica(m, e);
        std::string errore = inv.Verifica(m);
        if (errore.empty()) errore = numeri.Dopo(m);
        if (errore.empty() && e.noto && e.noto->Letto()) {
            // One search per input: it takes as long as thousands of events.
            if (e.tipo != TipoEvento::Combinazioni) {
                errore = ControllaSMD(e.noto->numero);
            } else if (!cercato) {
                cercato = true;
                errore = ControllaCombinazioni(e.noto->numero, e.parametri);
            }
        }
        if (!errore.empty()) {
            std::fprintf(stderr, "after event %zu: %s\n", passo, errore.c_str());
            std::abort();
        }
        m.w.messages.clear();
        m.w.details.clear();
        ++passo;
    }
    return 0;
}
