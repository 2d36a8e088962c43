// SPDX-License-Identifier: GPL-3.0-or-later
// En-passant bookkeeping after every executed half-move.
#include "engine/Squares.h"
#include "engine/kestrune.h"

using namespace kestrune;

extern "C" {

// Withdraws the previous en-passant offer, then makes a new one only if the given pawn went from
// startRow to arrivalRow and stopped beside an enemy pawn.
void TakingInPass(int pawnCode, int startRow, int arrivalRow, int enemyPawnCode, int to, int from,
                  int direction) {
    Taking1 = AtakFields[0] = AtakFields[1] = -1;
    if (!isSquare(to) || !isSquare(from)) return;
    if (Chess_Board[to] != pawnCode || rowOf(from) != startRow || rowOf(to) != arrivalRow) return;
    const int left = colOf(to) > 0 ? to - 1 : -1;
    const int right = colOf(to) < 7 ? to + 1 : -1;
    const bool enemyBeside = (left != -1 && Chess_Board[left] == enemyPawnCode) ||
                             (right != -1 && Chess_Board[right] == enemyPawnCode);
    if (!enemyBeside) return;
    // Direction points back towards the start: from 52 to 36, +1 gives 44.
    const int passed = to + 8 * direction;
    if (!isSquare(passed)) return;
    Taking1 = passed;
    // Both neighbours are stored, even one holding no enemy pawn.
    AtakFields[0] = left;
    AtakFields[1] = right;
}

}  // extern "C"
