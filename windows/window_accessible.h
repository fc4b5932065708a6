// SPDX-License-Identifier: GPL-2.0-or-later
// The reference windows as assistive technology sees them: dialogs named by
// their titles, and the colour-code table a table of cells with headers.
#pragma once

class QWidget;

namespace tarvelo {

// Installs, once, the interfaces of the reference windows: a secondary
// window is a dialog, a widget marked below is a table.
void InstallaAccessibilitaFinestre();

// Makes the widget a table for assistive technology: its child labels, in
// creation order, are a heading row and then the rows, `colonne` to a row.
// The heading row names the columns and the first column names the rows.
// Marked before anything asks for the widget's interface.
void SegnaTabella(QWidget* tabella, int colonne);

}  // namespace tarvelo
