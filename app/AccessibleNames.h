// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers and tooltips say of the main window's controls and of its board.

namespace ui {
class Dialog;
}

// Names and descriptions of the main window's controls and of its board, a grid of 64 cells;
// tooltips on the picture buttons, which show no text of their own.
void NameMainWindowControls(ui::Dialog& dlg);
