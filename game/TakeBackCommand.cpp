// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/TakeBackCommand.h"

#include "game/GameClock.h"
#include "game/GameEndCause.h"
#include "game/GameLine.h"
#include "game/TakeBackMove.h"
#include "window/MainWindow.h"

void TakeBackMove() {
    // The line keeps the half-move for a redo.
    SyncGameLine();
    if (!TakeBackHalfMove()) return;
    GameEndCause = EndCause::None;  // the game goes on from the position before
    ClockFollowsGame();
    DrawBoard();
}
