// SPDX-License-Identifier: GPL-2.0-or-later
// The search for the networks of standard parts nearest to a target.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "natural.h"
#include "network.h"

namespace tarvelo {

// A part exactly: m * 10^e.
struct ParteEsatta {
    std::uint16_t m;
    std::int16_t e;
};

struct ParametriRicerca {
    std::span<const long double> parti;   // ascending, distinct
    std::span<const ParteEsatta> esatte;  // the same parts, exactly
    std::span<const double> testi;        // the same parts, for their texts
    Frazione obiettivo;
    long double t = 1;
    int maxParti = 4;
    std::size_t quante = 10;
    const std::atomic<bool>* annulla = nullptr;
};

struct Candidato {
    Rete rete;
    long double valore = 0;
    long double distanza = 0;        // |valore - t|
    std::optional<Frazione> esatto;  // worked out when first needed; always there in a result
    int parti = 1;
    std::array<std::uint16_t, 4> ordinate{};  // places of the parts, largest first
    std::string chiave;                       // the canonical form, what tells one network from another
};

struct EsitoRicerca {
    std::vector<Candidato> migliori;  // best first
    bool annullata = false;
};

// The best networks of one to maxParti parts by their distance from the
// target; of two at the same distance the one of fewer parts, then the one
// whose parts, largest first, come first, then the lower, then the canonical
// form first in text order.
EsitoRicerca CercaReti(const ParametriRicerca& p);

}  // namespace tarvelo
