// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PieceNames.h"

#include "formats/SquareName.h"

namespace {

// By (code - 1) / 2: pawn, bishop, knight, rook, queen, king.
const char* const kKinds[] = {"пешка", "слон", "конь", "ладья", "ферзь", "король"};
// Both colour lists follow the order of kKinds, and each adjective agrees in gender with the noun
// at its index.
const char* const kWhite[] = {"белая", "белый", "белый", "белая", "белый", "белый"};
const char* const kBlack[] = {"чёрная", "чёрный", "чёрный", "чёрная", "чёрный", "чёрный"};

bool IsPiece(int code) { return code >= 1 && code <= 12; }

}  // namespace

// The range check comes first because (0 - 1) / 2 is 0, which would call an empty square a pawn.
std::string PieceKindName(int code) { return IsPiece(code) ? kKinds[(code - 1) / 2] : ""; }

std::string PieceName(int code) {
    if (!IsPiece(code)) return "";
    const int kind = (code - 1) / 2;
    // Odd codes are White's: 5 gives kind 2 and "белый конь", 6 the same kind and "чёрный конь".
    return std::string((code % 2) ? kWhite[kind] : kBlack[kind]) + " " + kKinds[kind];
}

std::string SquareWithPiece(int square, int code) {
    const std::string piece = PieceName(code);
    return SquareName(square) + ", " + (piece.empty() ? "пусто" : piece);
}
