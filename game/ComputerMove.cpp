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

#include <algorithm>
#include <array>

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

// Searches for the side to move and returns the engine's choice if it is a legal move, else -1.
int SearchChoice() {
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
    Opt[SearchDepth] = Deep_Look;
    const bool legal =
        Determin >= 0 && Determin < 64 * 64 && StepCorrect(Determin / 64, Determin % 64) == 1;
    return legal ? Determin : -1;
}

// What a search writes besides its choice: the bound, the count, the generators' scratch. The
// board, the generators per square and the side are put back by the engine itself.
struct SearchTraces {
    int gdt = GDT, determin = Determin, howPositions = How_Positions, taking2 = Taking2;
    int checkingFields = How_Many_Checking_Fields, isItQueen = IsItQueen, canIClear = Can_I_Clear;
    std::array<int, 4> castle = std::to_array(Castle);
    std::array<int, 29> targets = std::to_array(Array_Move_Figure);
    std::array<int, 64> fight = std::to_array(Fight);

    void Restore() const {
        GDT = gdt;
        Determin = determin;
        How_Positions = howPositions;
        Taking2 = taking2;
        How_Many_Checking_Fields = checkingFields;
        IsItQueen = isItQueen;
        Can_I_Clear = canIClear;
        std::ranges::copy(castle, Castle);
        std::ranges::copy(targets, Array_Move_Figure);
        std::ranges::copy(fight, Fight);
    }
};

}  // namespace

int ComputerChoice() {
    const SearchTraces before;
    const int depth = Opt[SearchDepth];
    const int choice = SearchChoice();
    // The legality check writes the generators' scratch too; all of it goes back.
    before.Restore();
    Opt[SearchDepth] = depth;
    return choice;
}

void MakeComputerMove() {
    const int move = SearchChoice();
    if (move < 0) return;
    ExecuteMove(move / 64, move % 64);
    BlackOrWhite = BlackOrWhite == 1 ? 0 : 1;
    ClearOurArray();
    DrawBoard();
    CheckGameEnd();
}
