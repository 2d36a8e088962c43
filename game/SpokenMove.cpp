// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SpokenMove.h"

#include "formats/MoveKind.h"
#include "formats/SquareName.h"
#include "game/PieceNames.h"

namespace {

// What a pawn becomes, by (code - 1) / 2, in the accusative: "превращение в ферзя".
const char* const kBecomes[] = {"", "слона", "коня", "ладью", "ферзя", ""};

// Any status other than 1, 2 or 3 gives an empty text, so callers can append the result
// unconditionally.
std::string StatusWords(int status) {
    if (status == 1) return ", шах";
    if (status == 2) return ", пат";
    if (status == 3) return ", мат";
    return "";
}

}  // namespace

std::string SpokenMove(const PlayedMove& move, int pieceOnTarget) {
    if (move.kind == ShortCastling) return "короткая рокировка" + StatusWords(move.status);
    if (move.kind == LongCastling) return "длинная рокировка" + StatusWords(move.status);
    const bool promotion = move.kind == PromotionMove;
    // After a promotion the target holds the new piece; its parity gives back the pawn of the same
    // side: code 10 yields 2, code 9 yields 1.
    const int mover = promotion ? 2 - pieceOnTarget % 2 : pieceOnTarget;  // the pawn's own code
    std::string text = PieceKindName(mover) + " " + SquareName(move.from) +
                       (move.captured != -1 ? " берёт " : " на ") + SquareName(move.to);
    if (move.kind == EnPassantCapture) text += " на проходе";
    // The range check keeps the index inside kBecomes: code 10 gives (10 - 1) / 2 = 4, "ферзя". A
    // code outside 1 to 12 leaves the phrase out.
    if (promotion && pieceOnTarget >= 1 && pieceOnTarget <= 12)
        text += std::string(", превращение в ") + kBecomes[(pieceOnTarget - 1) / 2];
    return text + StatusWords(move.status);
}
