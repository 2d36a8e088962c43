// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ComputerMove.h"

#include "app/BoardDrawing.h"
#include "app/CChessDlg.h"
#include "engine/kestrune.h"
#include "game/ExecuteMove.h"
#include "game/GameEnd.h"
#include "platform/WaitCursor.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"

namespace {

void ShowStatus(const char* text) {
    if (MainDlg) MainDlg->GetEdit(IDC_STATUS).SetText(text);
}

// The player's move and the status text are on screen before the search blocks the window.
void RepaintBeforeSearch() {
    if (!MainDlg) return;
    MainDlg->GetControl(IDC_MOVE_LIST).RepaintNow();
    MainDlg->GetControl(IDC_STATUS).RepaintNow();
    MainDlg->GetControl(IDC_SIDE_TO_MOVE).RepaintNow();
}

}  // namespace

void MakeComputerMove() {
    ShowStatus("Идет оценка...");
    RepaintBeforeSearch();
    {
        ui::WaitCursor wait;
        // The top level of the search cuts off at GDT; a bound left by the last search would make it
        // stop at the first move that reaches it instead of weighing them all.
        GDT = 9999;
        SuperIntellect(0);
    }
    ShowStatus("");
    const int from = Determin / 64;
    const int to = Determin % 64;
    const bool legal = Determin >= 0 && Determin < 64 * 64 && StepCorrect(from, to) == 1;
    if (legal) ExecuteMove(from, to);
    Opt[SearchDepth] = Deep_Look;
    if (!legal) return;
    BlackOrWhite = BlackOrWhite == 1 ? 0 : 1;
    ClearOurArray();
    DrawBoard();
    CheckGameEnd();
}
