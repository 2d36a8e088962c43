// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of the player's colour at the start of a game against the computer.

#include "platform/Dialog.h"

class CColorChoiceDlg : public ui::Dialog {
public:
    CColorChoiceDlg();
    bool OnInitDialog() override;
};
