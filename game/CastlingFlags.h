// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The king and rook flags against the board: a flag that says "never moved" (-1) needs its
// piece on its home square, or castling would be offered to a king elsewhere or with no rook.

#include "formats/EnginePosition.h"  // kMovedBeforeTheGame

// Sets King_Flag and Rook_Flag from what stands on the home squares of Chess_Board.
void SetFlagsFromHomeSquares();

// Whether every flag of -1 has its king or rook on its home square.
bool FlagsAgreeWithBoard(const int (&board)[64], const int (&rookFlag)[4],
                         const int (&kingFlag)[2]);
