// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The summary of a finished game: who played, who ended the game how and on which move. Ends
// with IDOK to start a new game, or with IDC_RESULT_REVIEW to keep the finished game on the board.
#include "platform/Dialog.h"

class CGameResultDlg : public ui::Dialog {
public:
    CGameResultDlg();
    bool OnInitDialog() override;
};
