// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Standard algebraic notation with English piece letters, as every chess program reads it:
// "Nf3", "exd5", "Rad1", "N5f3", "Qh4e1", "e8=Q", "O-O", "O-O-O", "Qxf7#".
#include <string>

#include "formats/ChessMove.h"
#include "formats/ChessPosition.h"

// The SAN of a legal move in the position before it, with the mark of the status it leaves
// the other side in (1 check "+", 3 mate "#", as the engine's Check counts). The start square
// is named only as far as another piece of the same kind could reach the same target: by file
// if that tells them apart, else by rank, else both.
std::string WriteSan(const ChessPosition& before, const ChessMove& move, int status);

// "Q", "R", "B", "N" for a promotion choice (0 bishop, 1 knight, 2 rook, 3 queen).
char PromotionLetter(int promotion);
