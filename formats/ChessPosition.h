// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A chess position as FEN and PGN describe it, in the engine's square numbering and piece codes
// (square 0 a8 .. 63 h1; codes 1..12, odd White; side 1 White, 0 Black).

#include <array>

// Index of a castling right, the same order as the engine's Castle entries.
enum CastlingRight { WhiteShort = 0, WhiteLong = 1, BlackShort = 2, BlackLong = 3 };

struct ChessPosition {
    std::array<int, 64> board{};
    int sideToMove = 1;
    std::array<bool, 4> castling{};  // by CastlingRight
    int enPassant = -1;              // the square a double step passed over, -1 for none
    int halfMoveClock = 0;           // half-moves since the last capture or pawn move
    int fullMoveNumber = 1;

    bool operator==(const ChessPosition&) const = default;
};

// The initial position of a game of chess, White to move, all castlings possible.
ChessPosition StandardStartPosition();
