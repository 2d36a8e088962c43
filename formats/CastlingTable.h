// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed squares of castling and of the king and rook flags, shared by making and taking
// back a half-move. Index k follows the engine's Castle entries, index j its Rook_Flag entries.

struct CastlingSquares {
    int kingFrom, kingTo, rookFrom, rookTo, rookCode, kind;
};

inline constexpr CastlingSquares kCastlings[4] = {
    {60, 62, 63, 61, 7, 2},  // White short
    {60, 58, 56, 59, 7, 3},  // White long
    {4, 6, 7, 5, 8, 2},      // Black short
    {4, 2, 0, 3, 8, 3},      // Black long
};

struct CornerRook {
    int home, rookCode, kingHome, kingCode, kingFlag;
};

inline constexpr CornerRook kCornerRooks[4] = {
    {63, 7, 60, 11, 0},  // h1
    {56, 7, 60, 11, 0},  // a1
    {7, 8, 4, 12, 1},    // h8
    {0, 8, 4, 12, 1},    // a8
};
