// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RecordLine.h"

#include <gtest/gtest.h>

#include "game/MoveKind.h"

namespace {

TEST(RecordLineTest, FormatsSixFieldsAndALineFeed) {
    // Squares count from 0 at a8 along each row to 63 at h1, so 52 to 36 is e2 to e4; -1 marks a
    // field with nothing to record.
    EXPECT_EQ(FormatRecordLine({52, 36, -1, -1, -1, OrdinaryMove}), "52 36 -1 -1 -1 O\n");
    EXPECT_EQ(FormatRecordLine({11, 2, 4, -1, 20, PromotionMove}), "11 2 4 -1 20 T\n");
    EXPECT_EQ(FormatRecordLine({60, 62, -1, -1, -1, ShortCastling}), "60 62 -1 -1 -1 C\n");
    EXPECT_EQ(FormatRecordLine({4, 2, -1, -1, -1, LongCastling}), "4 2 -1 -1 -1 -\n");
    EXPECT_EQ(FormatRecordLine({28, 19, 2, -1, 19, EnPassantCapture}), "28 19 2 -1 19 V\n");
}

// Five two-digit numbers take 10 characters, the blanks after them 5 and the kind letter 1, which
// makes 16; the line feed is the extra 1u.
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
        // The result is dereferenced below, so a refused line has to end the test here.
        ASSERT_TRUE(back) << FormatRecordLine(r);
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

// Squares stop at 63, the target may not be -1, and 0 and 13 fall outside the piece codes of the
// third field. In the last line each number is in range by itself, but 60 to 63 stays on one row,
// which no en-passant capture does.
TEST(RecordLineTest, RefusesWhatNoHalfMoveCanBe) {
    for (const char* line :
         {"", "52 36 -1 -1 -1\n", "52 36 -1 -1 -1 O O\n", "52 36 -1 -1 -1 X\n",
          "52 36 -1 -1 -1 OO\n", "64 36 -1 -1 -1 O\n", "52 -1 -1 -1 -1 O\n", "52 36 13 -1 -1 O\n",
          "52 36 0 -1 -1 O\n", "52 36 -1 -2 -1 O\n", "52 36 -1 -1 64 O\n", "52 3x6 -1 -1 -1 O\n",
          "52 36 -1 -1 99999999999 O\n", "60 63 2 -1 -1 V\n"})
        EXPECT_FALSE(ParseRecordLine(line)) << line;
}

}  // namespace
