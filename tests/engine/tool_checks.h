// SPDX-License-Identifier: GPL-2.0-or-later
// The SMD codes and the combinations against the checks' own codes, formulas and brute force.
#pragma once

#include <cstdint>
#include <string>

#include "oracle_reading.h"

namespace tarvelo::test {

// Each kind writes the value as the checks encode it, or not at all where
// they cannot, and every code they encode reads back as the value: empty,
// or what differs.
std::string ControllaSMD(const oracolo::Numero& valore);

// The combinations for a target from a small series over two decades (the
// series, parts and decades from the bits of `parametri`): every line's
// value is its formula, worked out from the line's own text, and the first
// is as near as the nearest network a brute force finds.
std::string ControllaCombinazioni(const oracolo::Numero& obiettivo, std::uint8_t parametri);

}  // namespace tarvelo::test
