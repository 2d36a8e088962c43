// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/FlagFall.h"

#include "engine/kestrune.h"
#include "game/GameClock.h"
#include "game/GameEnd.h"
#include "game/GameEndCause.h"
#include "game/MatingMaterial.h"
#include "window/MainWindow.h"

// Ends a game on time, setting the cause before the clock, the board and the end check are brought
// up to date.
bool FlagFalls() {
    if (!FlagFallen()) return false;
    const int other = 1 - BlackOrWhite;
    // The other side's pieces decide: if White's flag fell, Black's material is tested.
    GameEndCause = HasMatingMaterial(Chess_Board, other) ? EndCause::TimeLost : EndCause::TimeDrawn;
    NumbHfStep = 0;
    ClearOurArray();
    ClockFollowsState();
    DrawBoard();
    CheckGameEnd();
    return true;
}
