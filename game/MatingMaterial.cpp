// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MatingMaterial.h"

#include "formats/PieceKind.h"

namespace {

int SideOf(int code) { return code % 2; }
int SquareColour(int square) { return (square / 8 + square % 8) % 2; }

}  // namespace

bool IsDeadPosition(const int (&board)[64]) {
    int knights = 0, minors = 0;
    bool bishopColours[2] = {false, false};
    for (int square = 0; square < 64; ++square) {
        const int code = board[square];
        if (code <= 0 || code > 12) continue;
        switch (KindOf(code)) {
        case King: break;
        case Bishop:
            ++minors;
            bishopColours[SquareColour(square)] = true;
            break;
        case Knight:
            ++minors;
            ++knights;
            break;
        default: return false;  // a pawn, a rook or a queen can still mate
        }
    }
    if (minors <= 1) return true;
    // Bishops only, all on one colour of squares: they can never attack the other colour.
    return knights == 0 && !(bishopColours[0] && bishopColours[1]);
}

bool HasMatingMaterial(const int (&board)[64], int side) {
    int minors = 0;
    for (int code : board) {
        if (code <= 0 || code > 12 || SideOf(code) != side) continue;
        const int kind = KindOf(code);
        if (kind == Bishop || kind == Knight)
            ++minors;
        else if (kind != King)
            return true;
    }
    return minors >= 2;
}
