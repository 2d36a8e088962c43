// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/RecordLine.h"

#include <gtest/gtest.h>

#include "formats/MoveKind.h"

namespace {

// Checks the text form of one half-move: five numbers and a kind letter, written by
// FormatRecordLine, read by ParseRecordLine and matched to a side by FitsMover. The numbers are
// the square left, the square reached, the code of the piece taken, and the en-passant targets two
// half-moves and one half-move before, with -1 for none.
TEST(RecordLineTest, FormatsSixFieldsAndALineFeed) {
    EXPECT_EQ(FormatRecordLine({52, 36, -1, -1, -1, OrdinaryMove}), "52 36 -1 -1 -1 O\n");
    EXPECT_EQ(FormatRecordLine({11, 2, 4, -1, 20, PromotionMove}), "11 2 4 -1 20 T\n");
    EXPECT_EQ(FormatRecordLine({60, 62, -1, -1, -1, ShortCastling}), "60 62 -1 -1 -1 C\n");
    EXPECT_EQ(FormatRecordLine({4, 2, -1, -1, -1, LongCastling}), "4 2 -1 -1 -1 -\n");
    EXPECT_EQ(FormatRecordLine({28, 19, 2, -1, 19, EnPassantCapture}), "28 19 2 -1 19 V\n");
}

// Five two-digit numbers, five blanks and the letter make 16, and the line feed is the one added.
TEST(RecordLineTest, TheLongestLineFitsSixteenCharacters) {
    EXPECT_EQ(FormatRecordLine({63, 63, 12, 63, 63, PromotionMove}).size(), 16u + 1u);
}

TEST(RecordLineTest, ReadsBackWhatItWrites) {
    const RecordLine lines[] = {{52, 36, -1, -1, -1, OrdinaryMove},
                                {11, 2, 4, -1, 20, PromotionMove},
                                {4, 2, -1, 44, -1, LongCastling},
                                {28, 19, 2, 43, 19, EnPassantCapture}};
    for (const RecordLine& r : lines) {
        const auto back = ParseRecordLine(FormatRecordLine(r));
        ASSERT_TRUE(back) << FormatRecordLine(r);
        // Comparing the formatted text covers all six fields at once.
        EXPECT_EQ(FormatRecordLine(*back), FormatRecordLine(r));
    }
}

TEST(RecordLineTest, AcceptsOtherBlanksAndLineEnds) {
    for (const char* line :
         {"52 36 -1 -1 -1 O", "52  36\t-1 -1 -1 O\r\n", " 52 36 -1 -1 -1 O \n"}) {
        const auto r = ParseRecordLine(line);
        ASSERT_TRUE(r) << line;
        EXPECT_EQ(FormatRecordLine(*r), "52 36 -1 -1 -1 O\n");
    }
}

TEST(RecordLineTest, RefusesWhatNoHalfMoveCanBe) {
    // Beyond single ranges, the fields must agree: an en-passant capture has to land on the target
    // before, so reaching 19 with a target of 18 or -1 is refused. Code 0 is refused too, since an
    // empty square is written as -1.
    for (const char* line :
         {"", "52 36 -1 -1 -1\n", "52 36 -1 -1 -1 O O\n", "52 36 -1 -1 -1 X\n",
          "52 36 -1 -1 -1 OO\n", "64 36 -1 -1 -1 O\n", "52 -1 -1 -1 -1 O\n", "52 36 13 -1 -1 O\n",
          "52 36 0 -1 -1 O\n", "52 36 -1 -2 -1 O\n", "52 36 -1 -1 64 O\n", "52 3x6 -1 -1 -1 O\n",
          "52 36 -1 -1 99999999999 O\n", "60 63 2 -1 -1 V\n",
          // en-passant targets off the 3rd and 6th ranks, both on one rank, a capture elsewhere
          "12 28 -1 -1 1 O\n", "12 28 -1 36 -1 O\n", "12 28 -1 20 21 O\n", "28 19 2 -1 18 V\n",
          "28 19 2 -1 -1 V\n"})
        EXPECT_FALSE(ParseRecordLine(line)) << line;
}

TEST(RecordLineTest, TheTargetsMustComeFromTheRightSides) {
    // White moves: the target before comes from Black's double step (6th rank), the one two
    // before from White's own (3rd rank); for Black the other way round.
    const RecordLine white{28, 19, 2, 43, 19, EnPassantCapture};
    // Square 19 lies in row 2, the 6th rank, and 43 in row 5, the 3rd, so this record mirrors the
    // white one.
    const RecordLine black{36, 43, 1, 19, 43, EnPassantCapture};
    EXPECT_TRUE(FitsMover(white, 1));
    EXPECT_FALSE(FitsMover(white, 0));
    EXPECT_TRUE(FitsMover(black, 0));
    EXPECT_FALSE(FitsMover(black, 1));
    // Without targets there is nothing to tell the sides apart, and the record fits either; the
    // squares of the move are not weighed.
    EXPECT_TRUE(FitsMover({52, 36, -1, -1, -1, OrdinaryMove}, 0));
}

}  // namespace
