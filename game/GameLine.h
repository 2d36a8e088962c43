// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The current game as a line of positions, one after each half-move, kept beside the engine
// state: review shows its past positions, and half-moves taken back stay in it to be replayed
// until another half-move is made. The line follows the engine state by itself (SyncGameLine),
// whatever changed it: a move, a take-back, a load, a new game.

#include <string>

#include "formats/SavedPosition.h"

struct LinePosition {
    SavedPosition position;  // the game's state there, without a selection
    int inCheck = 0;         // 1 when the side to move stands in check
    std::string record;      // record line of the half-move that led here ("" at the first)
    int entryCount = 0;      // entries of the move list there
    std::string lastEntry;   // the last of them ("" when there is none)
};

// Brings the line into agreement with the engine state: the part that agrees is kept (with the
// half-moves taken back after it), the rest is rebuilt by taking half-moves back from the state,
// as far as their record lines read. The engine state and the move list end as they were.
void SyncGameLine();

// The steps the line covers (the half-moves made before each position), GameLineFirst() ..
// GameLineLast(); the game itself stands at How_Many_Steps among them. Valid after a sync.
int GameLineFirst();
int GameLineLast();
// Position `step` of the line; `step` lies in GameLineFirst() .. GameLineLast().
const LinePosition& GameLineAt(int step);

// Makes position `step` of the line the game's own: the engine state, the record lines up to it
// and the move list. The later steps stay in the line.
void PlayLineFrom(int step);
// Drops the steps after `step` from the line.
void CutGameLine(int step);
// Forgets the line (a new game, a loaded one): the next sync builds it from the engine state.
void ResetGameLine();
