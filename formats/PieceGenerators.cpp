// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/PieceGenerators.h"

// White and Black codes of a kind are neighbours, so 5 and 6 both give entry 2, the knight.
PieceGenerator GeneratorForCode(int code) {
    static const PieceGenerator byKind[] = {GetPawn, GetBishop, GetKnight,
                                            GetRook, GetQueen,  GetKing};
    if (code < 1 || code > 12) return nullptr;
    return byKind[(code - 1) / 2];
}
