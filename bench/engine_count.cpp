// SPDX-License-Identifier: GPL-2.0-or-later
// One engine operation a fixed number of times, for counting its instructions
// with callgrind, which a shared machine's clock cannot tell apart:
//
//   valgrind --tool=callgrind --toggle-collect='*Conta*' build/release/bench/tarvelo_engine_count BM_ConvertiValore
//   10000
//
// The instructions collected, divided by the count, are those of one operation.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine_operations.h"

namespace {

// The runs counted.
__attribute__((noinline)) void Conta(const tarvelo::bench::Operazione& op, tarvelo::bench::Banco& banco, long volte) {
    for (long i = 0; i < volte; ++i) op.esegui(banco);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view nome = argc > 1 ? argv[1] : "";
    const long volte = argc > 2 ? std::atol(argv[2]) : 10'000;
    for (const auto& op : tarvelo::bench::Operazioni) {
        if (nome != op.nome) continue;
        tarvelo::bench::Banco banco;
        op.prepara(banco);
        Conta(op, banco, volte);
        return 0;
    }
    std::fprintf(stderr, "usage: %s OPERATION [COUNT]; operations:", argv[0]);
    for (const auto& op : tarvelo::bench::Operazioni) std::fprintf(stderr, " %s", op.nome);
    std::fprintf(stderr, "\n");
    return 2;
}
