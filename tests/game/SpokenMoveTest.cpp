// SPDX-License-Identifier: GPL-3.0-or-later
// Half-moves in words for screen readers: every kind of move, the capture, the piece a pawn
// becomes and the check, mate or stalemate it gives.
#include <gtest/gtest.h>

#include "formats/MoveKind.h"
#include "game/PieceNames.h"
#include "game/SpokenMove.h"
#include "tests/support/Position.h"

namespace {

using tavlorex::test::SquareOf;

struct SpokenCase {
    const char *from, *to;
    // captured is -1 when nothing is taken; status is 0 for nothing to announce, 1 for check, 2
    // for stalemate and 3 for mate.
    int kind, captured, status;
    // The piece standing there after the move, so a promotion gives the new one: with 9 the words
    // still begin with the pawn and then name the queen.
    int pieceOnTarget;
    const char* words;
};

// A captured code changes the wording from "на" to "берёт", but the taken piece is not named, as
// with the 7 taken on a1.
const SpokenCase kCases[] = {
    {"g8", "f6", OrdinaryMove, -1, 0, 6, "конь g8 на f6"},
    {"e2", "e4", OrdinaryMove, -1, 0, 1, "пешка e2 на e4"},
    {"c4", "f7", OrdinaryMove, 2, 1, 3, "слон c4 берёт f7, шах"},
    {"e5", "d6", EnPassantCapture, 2, 0, 1, "пешка e5 берёт d6 на проходе"},
    {"e1", "g1", ShortCastling, -1, 1, 11, "короткая рокировка, шах"},
    {"e8", "c8", LongCastling, -1, 0, 12, "длинная рокировка"},
    {"e7", "e8", PromotionMove, -1, 3, 9, "пешка e7 на e8, превращение в ферзя, мат"},
    {"b2", "a1", PromotionMove, 7, 0, 6, "пешка b2 берёт a1, превращение в коня"},
    {"d7", "d8", PromotionMove, -1, 0, 7, "пешка d7 на d8, превращение в ладью"},
    {"h2", "g1", PromotionMove, 5, 2, 4, "пешка h2 берёт g1, превращение в слона, пат"},
    {"d1", "h5", OrdinaryMove, -1, 3, 9, "ферзь d1 на h5, мат"},
};

TEST(SpokenMove, NamesTheMoveAsItWasMade) {
    for (const SpokenCase& c : kCases) {
        SCOPED_TRACE(c.words);
        const PlayedMove move{SquareOf(c.from), SquareOf(c.to), c.kind, c.captured, c.status};
        EXPECT_EQ(SpokenMove(move, c.pieceOnTarget), c.words);
    }
}

// Odd codes are White's and even ones Black's, in pairs from the pawns 1 and 2 to the kings 11 and
// 12; 0 and 13 lie just outside and give an empty name.
TEST(PieceNames, BothSidesAndNoPiece) {
    EXPECT_EQ(PieceName(1), "белая пешка");
    EXPECT_EQ(PieceName(8), "чёрная ладья");
    EXPECT_EQ(PieceName(11), "белый король");
    EXPECT_EQ(PieceName(6), "чёрный конь");
    EXPECT_EQ(PieceName(0), "");
    EXPECT_EQ(PieceName(13), "");
    EXPECT_EQ(PieceKindName(10), "ферзь");
}

}  // namespace
