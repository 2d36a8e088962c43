// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Forsyth-Edwards notation: "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1".
#include <optional>
#include <string>
#include <string_view>

#include "formats/ChessPosition.h"

struct FenReading {
    std::optional<ChessPosition> position;
    std::string error;  // a Russian sentence when there is no position
};

// Reads a FEN: the board, the side to move, the castling rights and the en-passant square;
// the half-move clock and the move number may be missing (0 and 1). Blanks around the text do
// not matter. A position that cannot be played from (PositionProblem) is refused too. An
// en-passant square that no pawn can take on is read as none, as the program keeps it.
FenReading ReadFen(std::string_view text);

// The FEN of a position; the en-passant square only where a pawn can take on it.
std::string WriteFen(const ChessPosition& position);
