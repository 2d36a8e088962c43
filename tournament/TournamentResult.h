// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Entering the result of a finished tournament game.

// Writes the cells of the current pair for a game that ended as check says (2 stalemate,
// 3 mate, 4 resignation, 5 agreed draw), sideToMove being the side to move at the end
// (1 White, 0 Black): a mate or a resignation is won by the side not to move.
void EnterGameResult(int check, int sideToMove);

// Enters the result of the game just ended, counts it and writes the tournament file, whose
// closing new game begins the next pair. Returns 1.
int RecordTournamentResult();
