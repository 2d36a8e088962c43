// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/LongAlgebraic.h"

#include "formats/LegalMoves.h"
#include "formats/SquareName.h"

namespace {
// The pieces by the program's promotion choice: bishop, knight, rook, queen.
constexpr std::string_view kPromotionLetters = "bnrq";
}  // namespace

// Does not check the move. A promotion outside 0..3 adds no letter; 3 adds "q".
std::string LongAlgebraic(const ChessMove& move) {
    std::string text = SquareName(move.from) + SquareName(move.to);
    if (move.promotion >= 0 && move.promotion < static_cast<int>(kPromotionLetters.size()))
        text += kPromotionLetters[move.promotion];
    return text;
}

std::optional<ChessMove> ReadLongAlgebraic(const ChessPosition& position, std::string_view word) {
    if (word.size() != 4 && word.size() != 5) return std::nullopt;
    // The length test above guarantees both pairs of characters.
    const int from = SquareOfName(word.substr(0, 2)), to = SquareOfName(word.substr(2, 2));
    if (from == -1 || to == -1) return std::nullopt;
    int promotion = kNoPromotion;
    if (word.size() == 5) {
        const auto at = kPromotionLetters.find(word[4]);
        if (at == std::string_view::npos) return std::nullopt;
        promotion = static_cast<int>(at);
    }
    // Promotion takes part in the comparison, so "e7e8" does not find a pawn's promotion and
    // "e2e4q" finds nothing. The engine's own move is returned, not one built from the word.
    for (const ChessMove& legal : LegalMoves(position))
        if (legal.from == from && legal.to == to && legal.promotion == promotion) return legal;
    return std::nullopt;
}
