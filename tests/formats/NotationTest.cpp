// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/Notation.h"
#include "formats/SquareName.h"

#include <gtest/gtest.h>

#include "formats/MoveKind.h"

namespace {

// Squares: a8 = 0, e8 = 4, c8 = 2, d7 = 11, e7 = 12, f7 = 13, e5 = 28, d6 = 19, h5 = 31,
// c6 = 18, b5 = 25, e4 = 36, e2 = 52, g1 = 62, f3 = 45.
struct MoveTextCase {
    const char* what;
    // captured is -1 when nothing is taken. pieceOnTarget is the piece after the move, so a
    // promotion gives the new piece, not the pawn.
    int from, to, kind, status, captured, pieceOnTarget;
    const char* text;
};

TEST(NotationTest, MoveTextsReadAsTheMoveList) {
    // A capture is written ":" instead of "-", and status adds "+" for 1, "x" for 3 and nothing
    // for 2. So 25 to 18 with status 1, captured 6 and piece 3 reads "Сb5:c6 +". The space stands
    // before the mark in ordinary moves, but in front of the whole text in promotions, where the
    // new piece's letter follows the square. Castling ignores the squares.
    const MoveTextCase cases[] = {
        {"pawn e2-e4", 52, 36, OrdinaryMove, 0, -1, 1, "e2-e4 "},
        {"knight g1-f3", 62, 45, OrdinaryMove, 0, -1, 5, "Кg1-f3 "},
        {"bishop takes with check", 25, 18, OrdinaryMove, 1, 6, 3, "Сb5:c6 +"},
        {"queen takes with mate", 31, 13, OrdinaryMove, 3, 2, 9, "Фh5:f7 x"},
        {"king move", 60, 61, OrdinaryMove, 0, -1, 11, "Крe1-f1 "},
        {"rook, stalemate has no mark", 56, 0, OrdinaryMove, 2, 8, 7, "Лa1:a8 "},
        {"promotion to a queen", 12, 4, PromotionMove, 0, -1, 9, " e7-e8Ф"},
        {"capturing promotion to a knight with mate", 11, 2, PromotionMove, 3, 4, 5, " d7:c8Кx"},
        {"black promotion to a rook", 52, 60, PromotionMove, 1, -1, 8, " e2-e1Л+"},
        {"en passant", 28, 19, EnPassantCapture, 0, 2, 1, "e5:d6 "},
        {"short castling", 60, 62, ShortCastling, 0, -1, 11, "O - O"},
        {"long castling with check", 4, 2, LongCastling, 1, -1, 12, "O - O - O+"},
        {"castling with mate", 60, 62, ShortCastling, 3, -1, 11, "O - Ox"}};
    for (const MoveTextCase& c : cases)
        EXPECT_EQ(MoveText(c.from, c.to, c.kind, c.status, c.captured, c.pieceOnTarget), c.text)
            << c.what;
}

TEST(NotationTest, PieceLettersByKind) {
    // Codes go in pairs, odd for White and even for Black, so both colours share a letter; 0 and
    // the pawns 1 and 2 have none.
    const char* const expected[] = {"", "", "", "С", "С", "К", "К", "Л", "Л", "Ф", "Ф", "Кр", "Кр"};
    for (int code = 0; code <= 12; ++code) EXPECT_EQ(PieceLetter(code), expected[code]) << code;
}

TEST(NotationTest, MoveNumbersOpenEntriesWithAnEllipsisBeforeBlack) {
    EXPECT_EQ(MoveNumberText(1, true), "1. ");
    EXPECT_EQ(MoveNumberText(100, true), "100. ");
    EXPECT_EQ(MoveNumberText(30, false), "30. ... ");
}

TEST(NotationTest, SquaresReadFileThenRank) {
    EXPECT_EQ(SquareName(0), "a8");
    EXPECT_EQ(SquareName(7), "h8");
    // Rows of eight are counted from rank 8 downwards: 56 is row 7, column 0, hence a1.
    EXPECT_EQ(SquareName(56), "a1");
    EXPECT_EQ(SquareName(63), "h1");
}

}  // namespace
