// SPDX-License-Identifier: GPL-3.0-or-later
#include "uci/PositionAfterMove.h"

#include <cstdlib>

#include "formats/PieceKind.h"

namespace {

// Per castling right: the king's home and castling square, the rook's home and castling square.
struct CastlingSquares {
    int kingFrom, kingTo, rookFrom, rookTo;
};
constexpr CastlingSquares kCastlings[4] = {
    {60, 62, 63, 61},  // White short
    {60, 58, 56, 59},  // White long
    {4, 6, 7, 5},      // Black short
    {4, 2, 0, 3},      // Black long
};

}  // namespace

ChessPosition PositionAfterMove(const ChessPosition& before, const ChessMove& move) {
    ChessPosition p = before;
    const int moved = p.board[move.from];
    const int taken = p.board[move.to];
    const int kind = KindOf(moved);
    const int side = p.sideToMove;

    p.board[move.to] = moved;
    p.board[move.from] = 0;
    if (kind == Pawn && move.to == before.enPassant && taken == 0 && move.from % 8 != move.to % 8)
        p.board[move.to + (side == 1 ? 8 : -8)] = 0;
    if (kind == Pawn && move.promotion != kNoPromotion)
        p.board[move.to] = moved + 2 + 2 * move.promotion;
    for (int k = 0; k < 4; ++k) {
        const CastlingSquares& c = kCastlings[k];
        if (kind == King && move.from == c.kingFrom && move.to == c.kingTo) {
            p.board[c.rookTo] = p.board[c.rookFrom];
            p.board[c.rookFrom] = 0;
        }
        // A right goes when its king or rook leaves home or anything arrives on the rook's home.
        if (move.from == c.kingFrom || move.from == c.rookFrom || move.to == c.rookFrom)
            p.castling[k] = false;
    }
    p.enPassant =
        kind == Pawn && std::abs(move.to - move.from) == 16 ? (move.from + move.to) / 2 : -1;
    p.halfMoveClock = kind == Pawn || taken != 0 ? 0 : before.halfMoveClock + 1;
    if (side == 0) ++p.fullMoveNumber;
    p.sideToMove = side == 1 ? 0 : 1;
    return p;
}
