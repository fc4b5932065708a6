// SPDX-License-Identifier: GPL-2.0-or-later
// The classic face names of the windows, and the installed faces that stand for them.
#pragma once

#include <QFont>
#include <QStringList>

#include <string_view>

namespace tarvelo {

// The installed families that stand for a classic face name, best first: the
// metric-compatible Liberation faces behind "Times New Roman", "Arial" and
// "Courier New", the nearest face of a Debian font package behind the others,
// a Liberation face last. Nothing is left to fontconfig's choice.
QStringList FamiglieClassiche(std::string_view faccia);

// The first of them that is installed, or the last one.
QString FamigliaInstallata(std::string_view faccia);

// Where the desktop's default font is monospaced (fontconfig's choice on a
// machine with no other fonts than the Liberation ones), the menus and
// message boxes take the windows' sans instead; any other default stays.
void FontApplicazioneProporzionale();

// A font by face name, pixel size (the em) and style, for fixed-size windows.
QFont FontClassico(std::string_view faccia, int pixel, bool grassetto = false, bool corsivo = false);

}  // namespace tarvelo
