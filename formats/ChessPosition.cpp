// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ChessPosition.h"

// Builds the starting board from Black's back rank alone: White's code is one less than Black's,
// so rook 8 gives 7.
ChessPosition StandardStartPosition() {
    static constexpr int backRank[8] = {8, 6, 4, 10, 12, 4, 6, 8};  // Black's, a8..h8
    ChessPosition p;
    for (int col = 0; col < 8; ++col) {
        p.board[col] = backRank[col];
        p.board[8 + col] = 2;
        p.board[48 + col] = 1;
        p.board[56 + col] = backRank[col] - 1;
    }
    p.castling = {true, true, true, true};
    return p;
}
