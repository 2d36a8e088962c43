// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box; it only shows itself.

#include "platform/Dialog.h"

class CAboutDlg : public ui::Dialog {
public:
    CAboutDlg();
};
