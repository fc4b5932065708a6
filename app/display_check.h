// SPDX-License-Identifier: GPL-2.0-or-later
// Whether the X display the program is about to open answers, asked before Qt.
#pragma once

#include <optional>
#include <string>

namespace tarvelo {

// Qt aborts when its platform finds no display, telling the user to
// reinstall: this names what is missing instead. Nothing when the window can
// open on X, or when Qt is to use another platform (Wayland, offscreen).
std::optional<std::string> SchermoMancante();

}  // namespace tarvelo
