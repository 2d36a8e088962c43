// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of a game's half-moves as its start position counts full moves (by default the
// game on the board's, GameStartClocks): a game set up at move 30 goes on with move 30, and one
// that starts with Black to move begins with Black's half-move. Half-move `step` is the one made
// when How_Many_Steps was step.

#include "game/GameState.h"

// Whether the half-move at `step` is White's.
bool IsWhitesStep(int step, const StartClocks& start = GameStartClocks);

// The number of the full move the half-move at `step` belongs to; before any (step -1) the
// start's.
int MoveNumberOfStep(int step, const StartClocks& start = GameStartClocks);

// The move list entry (one per full move) that holds the half-move at `step`; a game that starts
// with Black to move has a first entry of Black's half-move alone.
int EntryOfStep(int step, const StartClocks& start = GameStartClocks);

// Whether the half-move at `step` opens its entry: White's, or the game's first.
bool OpensEntry(int step, const StartClocks& start = GameStartClocks);

// How many entries `steps` half-moves fill.
int EntriesOfSteps(int steps, const StartClocks& start = GameStartClocks);
