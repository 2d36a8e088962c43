// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CGameResultDlg.h"

#include "game/GameResultText.h"
#include "res/resource.h"

CGameResultDlg::CGameResultDlg() : Dialog(IDD_GAME_RESULT) {}

bool CGameResultDlg::OnInitDialog() {
    const GameResultText text = MakeGameResultText();
    GetEdit(IDC_RESULT_PLAYERS_TITLE).SetText(text.heading);
    GetEdit(IDC_RESULT_PLAYERS).SetText(text.players);
    GetEdit(IDC_RESULT_EVENT).SetText(text.outcome);
    // The focus on the button, not on a line of text that would show up selected.
    GetButton(IDOK).SetFocus();
    return false;
}
