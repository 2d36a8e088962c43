// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BoardClick.h"

#include "engine/kestrune.h"
#include "game/BoardOrientation.h"
#include "game/ComputerMove.h"
#include "game/GameEndCause.h"
#include "game/GameState.h"
#include "game/HalfMove.h"
#include "game/Review.h"
#include "platform/MessageBox.h"
#include "settings/OptionIndex.h"
#include "window/MainWindow.h"

namespace {

// Carries a move over two clicks: the first stores START and fills Array_Move_Figure with targets,
// the second must hit one of them. NumbHfStep tells which click is due, 0 for a selection and 1
// for a target. BlackOrWhite changes sides after the move, which lets the same click go on to the
// computer's reply.
bool IsTarget(int square) {
    for (int slot = 0; slot < How_Many_Checking_Fields; ++slot)
        if (Array_Move_Figure[slot] == square) return true;
    return false;
}

void SelectPiece(int square) {
    START = square;
    const PieceGenerator generator = CheckCorrect(START);
    if (!generator) return;
    ClearOurArray();
    if (InitOurArray(generator, START) == 0) return;
    bool anyTarget = false;
    for (int slot = 0; slot < How_Many_Checking_Fields; ++slot)
        anyTarget |= Array_Move_Figure[slot] != -1;
    // Without a target NumbHfStep stays 0, so the next click selects again.
    if (!anyTarget) return;
    NumbHfStep = 1;
    DrawBoard();
}

void MakePlayersMove(int square) {
    FINISH = square;
    if (IsTarget(FINISH)) MakeHalfMove(START, FINISH, -1, MoveBy::Player);
}

}  // namespace

int BoardSquareAt(int x, int y) {
    if (x < 46 || x > 364 || y < 46 || y > 364) return -1;
    // The bounds keep both quotients in 0..7: 364 gives 319 / 40 = 7, while 365 would give 8.
    return SquareOfCell((y - 45) / 40 * 8 + (x - 45) / 40);
}

void BoardClick(int x, int y) {
    // The board takes no input while the computer thinks.
    if (ComputerThinking()) return;
    const int square = BoardSquareAt(x, y);
    // A past position or a finished game is shown: nothing is moved without asking.
    if (square != -1 && !BoardClickAllowed()) return;
    // A limit lowered in the settings below the half-moves made counts as reached: there is no
    // record line for another half-move.
    if (How_Many_Steps >= Opt[MaxHalfMoves]) {
        ui::ShowMessage("Вы произвели максимально возможное число ходов.  \nДля увеличения "
                        "продолжительности игры "
                        "измените  \nсоответствующую опцию в настройках.",
                        "Внимание!", ui::Buttons::Ok, ui::Icon::Warning, MainWnd);
        return;
    }
    if (!ComputerToMove() && GameMode != GameModeTutorial && square != -1) {
        if (NumbHfStep == 0)
            SelectPiece(square);
        else
            MakePlayersMove(square);
    }
    if (ComputerToMove() && GameMode != GameModeTutorial && How_Many_Steps < Opt[MaxHalfMoves] &&
        !GameIsOver())
        StartComputerMove();
}
