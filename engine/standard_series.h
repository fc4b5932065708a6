// SPDX-License-Identifier: GPL-2.0-or-later
// The standard series E3 to E192, one decade each, and the series of a tolerance.
#pragma once

#include <cstdint>
#include <span>

namespace tarvelo {

// One decade of each series, as three-digit mantissas (4.7 is 470).
extern const std::span<const std::int16_t> TabE3;
extern const std::span<const std::int16_t> TabE6;
extern const std::span<const std::int16_t> TabE12;
extern const std::span<const std::int16_t> TabE24;
extern const std::span<const std::int16_t> TabE48;
extern const std::span<const std::int16_t> TabE96;
extern const std::span<const std::int16_t> TabE192;

// The series of a tolerance index; any index that is none of the ten gives E24.
std::span<const std::int16_t> SerieToll(int idxToll);

}  // namespace tarvelo
