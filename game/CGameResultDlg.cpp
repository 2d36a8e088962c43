// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CGameResultDlg.h"

#include "game/GameResultText.h"
#include "game/GameState.h"
#include "res/resource.h"

CGameResultDlg::CGameResultDlg() : Dialog(IDD_GAME_RESULT) {
    HandleCommand(IDC_RESULT_REVIEW, [this] { EndDialog(IDC_RESULT_REVIEW); });
}

bool CGameResultDlg::OnInitDialog() {
    const GameResultText text = MakeGameResultText();
    GetEdit(IDC_RESULT_PLAYERS_TITLE).SetText(text.heading);
    GetEdit(IDC_RESULT_PLAYERS).SetText(text.players);
    GetEdit(IDC_RESULT_EVENT).SetText(text.outcome);
    NameControls({
        {IDC_RESULT_PLAYERS_TITLE, "Участники", "Заголовок итога"},
        {IDC_RESULT_PLAYERS, "Игроки", "Кто играл белыми и кто черными"},
        {IDC_RESULT_EVENT, "Итог партии", "Чем и на каком ходу кончилась партия"},
    });
    // A tournament goes on with its next game; its finished games are kept in their files.
    GetButton(IDC_RESULT_REVIEW).Enable(GameMode != GameModeTournament);
    // The focus on the button, not on a line of text that would show up selected.
    GetButton(IDOK).SetFocus();
    return false;
}
