// SPDX-License-Identifier: GPL-2.0-or-later
// The colour-code table as assistive technology sees it: a table of cells with headers.
#pragma once

class QWidget;

namespace tarvelo {

// Makes the widget a table for assistive technology: its child labels, in
// creation order, are a heading row and then the rows, `colonne` to a row.
// The heading row names the columns and the first column names the rows.
void SegnaTabella(QWidget* tabella, int colonne);

}  // namespace tarvelo
