// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Setting up and describing engine positions in tests, one readable line each.
#include <string>
#include <string_view>
#include <vector>

#include "formats/SquareName.h"

namespace tavlorex::test {

// Sets the engine state from a FEN line "<board> <w|b> <castling|-> <en passant|-> [n n]",
// exactly as the program would hold that position:
//   Chess_Board and OBJ (generator by the piece's kind), BlackOrWhite (w 1, b 0);
//   castling: King_Flag[0]/[1] is -1 while White/Black keeps a right ("K"/"Q", "k"/"q"),
//     otherwise 0 (the half-move the king moved); Rook_Flag[0] h1 "K", [1] a1 "Q", [2] h8 "k",
//     [3] a8 "q" are -1 with their right and 0 without it;
//   en passant: the square passed over by the double step; like TakingInPass it is kept only
//     when an enemy pawn stands beside the pawn that moved: Taking1 = that square, AtakFields =
//     the squares left and right of the pawn (-1 off the board), TempCanP = {Taking1, -1, -1};
//     otherwise all -1;
//   How_Many_Steps = half-moves before this one from the full-move number (0 when absent);
//   the rest as a new game leaves it: Castle 0, Taking2 -1, Check 0, GDT 64, START -2,
//   FINISH -21, NumbHfStep 0, IsItQueen 0, Can_I_Clear 0, Fight -1, target list cleared.
// Opt, Deep_Look, Determin, How_Positions, BW and Computer are left alone.
// Returns false, changing nothing, when the line is malformed.
bool SetUpPosition(std::string_view fen);

// FEN of the engine's board, side, castling rights and en-passant target.
std::string PositionFen();

// "e4" -> 36, -1 when malformed; 36 -> "e4".
inline int SquareOf(std::string_view name) { return SquareOfName(name); }
using ::SquareName;
// Move index from * 64 + to -> "e2e4".
std::string MoveName(int move);

// The side to move's legal half-moves in the engine's state as the engine lists them, from * 64 +
// to (a promotion once); the engine's target list is left cleared.
std::vector<int> LegalMovesInEngine();

// Empty when Chess_Board and OBJ agree square by square; otherwise what is wrong.
std::string BoardProblems();

}  // namespace tavlorex::test
