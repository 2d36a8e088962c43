// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window as the folders below app/ see it: a dialog, null while none is open.

#include "platform/Dialog.h"

// The window that owns the program's messages and the main window's controls; set while the
// main window is open (app/CChessDlg).
extern ui::Dialog* MainWnd;
