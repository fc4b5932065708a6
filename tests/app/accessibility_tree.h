// SPDX-License-Identifier: GPL-2.0-or-later
// The accessibility tree written out as a screen reader's bridge would list it.
#pragma once

#include <QString>

class QAccessibleInterface;

namespace tarvelo::test {

// One line per node, indented by depth: role, name, description, actions,
// states, and for a table or a cell its place and headers.
QString AlberoAccessibile(QAccessibleInterface* radice);

// Makes Qt behave as when a bridge is listening: interfaces are asked for and
// events are sent.
void AttivaAccessibilita();

}  // namespace tarvelo::test
