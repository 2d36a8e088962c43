// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a position can occur in a game: the checks a pasted FEN, a FEN tag and the position
// set-up dialog all pass through.
#include <string>

#include "formats/ChessPosition.h"

// Empty when the position can be played from; otherwise a Russian sentence saying why not:
// not exactly one king a side, a pawn on the first or last rank, more than 16 pieces of a side,
// the side not to move in check, a castling right without king and rook at home, an en-passant
// square without the pawn that has just made its double step past it.
std::string PositionProblem(const ChessPosition& position);

// The en-passant part alone: empty when the position has no en-passant square or its pawn has
// just made the double step past it.
std::string EnPassantProblem(const ChessPosition& position);
