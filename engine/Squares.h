// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Square and piece-code arithmetic shared by the engine's routines (internal).

namespace kestrune {

inline constexpr int BoardSize = 64;
inline constexpr int TargetSlots = 29;

inline constexpr bool isSquare(int square) { return square >= 0 && square < BoardSize; }
inline constexpr bool onBoard(int row, int col) {
    return row >= 0 && row < 8 && col >= 0 && col < 8;
}
inline constexpr int rowOf(int square) { return square / 8; }
inline constexpr int colOf(int square) { return square % 8; }

// Colour of a non-empty piece code: 1 White (odd), 0 Black (even).
inline constexpr int colourOf(int code) { return code % 2; }
// True when `code` is a piece of the other colour than `ownCode`.
inline constexpr bool isEnemy(int code, int ownCode) {
    return code != 0 && code % 2 != ownCode % 2;
}
// Direction a pawn of that colour moves in rows: White up (-1), Black down (+1).
inline constexpr int pawnDirection(int colour) { return colour == 1 ? -1 : 1; }

}  // namespace kestrune
