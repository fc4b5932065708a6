// SPDX-License-Identifier: GPL-2.0-or-later
// Qt's own texts (context menus, message box buttons) in Italian, like the rest.
#pragma once

namespace tarvelo {

// Installs Qt's Italian translation from where Qt keeps its translations,
// whatever the user's locale. Without the file the program runs on, with
// those few texts in English; returns whether it was found.
bool CaricaTraduzioneQt();

}  // namespace tarvelo
