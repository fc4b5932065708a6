// SPDX-License-Identifier: GPL-2.0-or-later
// The engine's colours, 0x00BBGGRR, as Qt colours.
#pragma once

#include <QColor>

#include <cstdint>

namespace tarvelo {

inline QColor Colore(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

}  // namespace tarvelo
