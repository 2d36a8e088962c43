// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Material and placement value of a piece, before its mobility (internal).
#include "engine/Squares.h"

namespace kestrune {

// Value of the piece `code` on `square`; `halfMovesMade` is How_Many_Steps (a queen that leaves
// its home square within the first 8 half-moves counts less).
inline int placementValue(int code, int square, int halfMovesMade) {
    const int row = rowOf(square), col = colOf(square);
    const int rowDepth = row <= 3 ? row : 7 - row;
    const int colDepth = col <= 3 ? col : 7 - col;
    const int centre = rowDepth + colDepth;  // 0 in the corners, 6 on the four centre squares
    const bool white = colourOf(code) == 1;
    switch ((code + 1) / 2) {
    case 1: return 11 + centre + (white ? 7 - row : row);
    case 2: return 41 + centre;
    case 3: return 36 + 2 * centre;
    case 4: return 88;
    case 5: return halfMovesMade < 8 && square != (white ? 59 : 3) ? 60 : 124;
    case 6: return 65 - 2 * centre;
    default: return 0;
    }
}

}  // namespace kestrune
