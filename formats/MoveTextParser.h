// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads one move as a person or a PGN file writes it, for a given position, and finds it among
// the position's legal moves (the engine's). Shared by the PGN import and by moves typed on the
// board. Accepted, in any mix:
//   SAN with English or Russian piece letters: "Nf3", "Кf3", "exd5", "Rad1", "Лad1", "N5f3",
//     "Qh4e1", "Крe2" (Russian "Кр" is the king, "К" the knight);
//   long algebraic: "e2e4", "e2-e4", "Кg1-f3", "Ng1f3", "e5:d6", "e1g1" (castling as the king's
//     move), lower-case promotion letters as other programs send them: "e7e8q";
//   castling: "O-O", "0-0", "O-O-O", "0-0-0", and the move list's "O - O", "O - O - O";
//   promotion with or without "=": "e8=Q", "e8Q", "e8Ф", "e8=Ф", "exd8=N";
//   trailing marks, which are ignored: "+", "#", "!", "?", and the move list's mate mark "x".
// The capture sign ("x" or ":") is not checked against the board: "Nf3" and "Nxf3" find the
// same move, so that a slip in a hand-typed score does not stop an import.
#include <string_view>
#include <vector>

#include "formats/ChessMove.h"
#include "formats/ChessPosition.h"

struct MoveTextMatch {
    enum Outcome {
        Found,       // moves holds the one move the text names
        NoSuchMove,  // the text names no legal move (or is no move at all); moves is empty
        Ambiguous,   // the text fits several legal moves, all of them in moves
    };
    Outcome outcome = NoSuchMove;
    std::vector<ChessMove> moves;
};

MoveTextMatch ParseMoveText(const ChessPosition& position, std::string_view text);
