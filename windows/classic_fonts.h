// SPDX-License-Identifier: GPL-2.0-or-later
// The classic face names of the windows, and the installed faces that stand for them.
#pragma once

#include <QFont>
#include <QStringList>

#include <string_view>

namespace tarvelo {

// The families that can stand for a classic face name, best first: the
// metric-compatible Liberation faces behind "Times New Roman", "Arial" and
// "Courier New", a near face behind the others. Whatever is still missing,
// fontconfig substitutes.
QStringList FamiglieClassiche(std::string_view faccia);

// The first of them that is installed, or the name itself for fontconfig.
QString FamigliaInstallata(std::string_view faccia);

// A font by face name, pixel size (the em) and style, for fixed-size windows.
QFont FontClassico(std::string_view faccia, int pixel, bool grassetto = false, bool corsivo = false);

}  // namespace tarvelo
