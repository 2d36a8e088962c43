// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary of a finished game: who played, who ended the game how and on which move.
#include "platform/Dialog.h"

class CGameResultDlg : public ui::Dialog {
public:
    CGameResultDlg();
    bool OnInitDialog() override;
};
