// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the legal half-move from -> to of the side BlackOrWhite: promotion, castling with its
// rook, en passant with the pawn taken, the king and rook flags, the status Check of the side
// that moves next, the record (RecordMove), and How_Many_Steps + 1. BlackOrWhite stays the
// mover's side; the caller flips it. A promotion becomes `promotion` (0 bishop, 1 knight,
// 2 rook, 3 queen) when it is given, as a replayed game says; otherwise the piece is chosen as
// in play.
// Returns what the move was, as the move list records it.
struct PlayedMove {
    int from, to;
    int kind;      // MoveKind
    int captured;  // the code taken, -1 for none
    int status;    // the new Check
};
PlayedMove ExecuteMove(int from, int to, int promotion = -1);
