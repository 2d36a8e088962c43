// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces in words, as screen readers say them.
#include <string>

// "конь" for a piece code 1..12 (either side), "" for any other code.
std::string PieceKindName(int code);
// "белый конь", "чёрная пешка"; "" for a code that is no piece.
std::string PieceName(int code);
// "e4, белый конь", "d5, пусто": a square (0 a8 .. 63 h1) and the piece code standing on it.
std::string SquareWithPiece(int square, int code);
