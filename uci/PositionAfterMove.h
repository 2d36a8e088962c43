// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One half-move played on a position as the program plays it: castling moves the rook too, en
// passant takes the pawn behind, a pawn on the last rank becomes the chosen piece; castling
// rights, the en-passant square and the clocks follow.
#include "formats/ChessMove.h"
#include "formats/ChessPosition.h"

// The move must be legal in the position (LegalMoves lists it).
ChessPosition PositionAfterMove(const ChessPosition& position, const ChessMove& move);
