// SPDX-License-Identifier: GPL-2.0-or-later
// Qt's painting kept on the GUI thread, without its helper threads.
#pragma once

namespace tarvelo {

// Qt's raster engine hands every fill of 96 spans or more (an antialiased
// outline, a text drawn from outlines, a tall rectangle) to helper threads
// and waits for them. For the paints of these windows the hand-off costs more
// than it saves: starting the threads takes half a millisecond of the first
// paint, and a repaint at 1920 x 1080 takes three times as long as on the GUI
// thread alone. The same span functions run either way, so the pixels are the
// same.
//
// On (before QApplication, from the GUI thread), later Qt, which paints with
// a pool of its own, is told by QT_NO_GUI_THREADPOOL unless the user set it
// already; Qt 6.4, which has no such switch and asks only whether the
// painting thread belongs to the global thread pool, is told that the GUI
// thread does. Off, Qt 6.4 splits fills again (for comparing).
void PitturaNelThreadGui(bool attiva);

}  // namespace tarvelo
