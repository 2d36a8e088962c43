// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Looking through the current game: the board may show a past position of the game's line
// while the game itself stays where it is; stepping forward from the game's own position
// replays a half-move taken back. A finished game stays on the board until a new one starts.

#include <array>

#include "game/GameEndCause.h"

// GameIsOver() (game/GameEndCause.h) says whether the game has ended.

// What the board shows: the game's own position or a past one.
struct ShownPosition {
    std::array<int, 64> board{};
    int step = 0;                    // half-moves made before it
    bool past = false;               // a past position, not the one the game goes on from
    int lastFrom = -1, lastTo = -1;  // the half-move that led to it, -1 when unknown
    int checkedKing = -1;            // the square of the king in check, or -1
};
ShownPosition CurrentShownPosition();

// The step of the position shown (How_Many_Steps for the game's own), and whether it is a past one.
int ShownStep();
bool ShowingPastPosition();

// The review commands: the first position of the game, one half-move back, one forward (from
// the game's own position: the half-move taken back is made again), the last position (every
// half-move taken back made again), the position after entry `index` of the move list. Each
// redraws the board.
void ReviewFirst();
void ReviewBack();
void ReviewForward();
void ReviewLast();
void ReviewEntry(int index);
// Whether there is a position before / after the one shown (the commands' enable states).
bool ReviewBackAllowed();
bool ReviewForwardAllowed();

// A click on the board's square while a past position or a finished game is shown: asks
// whether to go on from the position shown (the later half-moves are dropped) or to start a new
// game. Returns true when the click goes on to the game.
bool BoardClickAllowed();

// The game's own position is shown again (for a new or a loaded game).
void EndReview();

// The summary's "Просмотреть партию": the finished game stays on the board.
void KeepFinishedGame();
