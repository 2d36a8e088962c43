// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One half-move as the formats speak of it: start and target square, and for a pawn reaching
// the last rank the piece it becomes, by the program's promotion choice (0 bishop, 1 knight,
// 2 rook, 3 queen). A castling is the king's two-square move.

inline constexpr int kNoPromotion = -1;

struct ChessMove {
    int from = 0;
    int to = 0;
    int promotion = kNoPromotion;

    bool operator==(const ChessMove&) const = default;
};
