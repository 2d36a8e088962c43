// SPDX-License-Identifier: GPL-3.0-or-later
// The target list primitives and the board primitive.
#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace tavlorex::test {
namespace {

// Checks the global target list Array_Move_Figure, the functions that clear and scan it, and the
// functions that look up and move pieces on the board. A slot of -1 is empty, and the list keeps
// its content between calls, so it is cleared before a scan or a generator is tested. Filling it
// with another value first shows that clearing reaches every slot.
void FillSlots(int value) {
    for (int& slot : Array_Move_Figure) slot = value;
}

TEST(TargetList, ClearSetsEverySlotAndAnswersMinusOne) {
    FillSlots(7);
    EXPECT_EQ(ClearOurArray(), -1);
    for (int slot : Array_Move_Figure) EXPECT_EQ(slot, -1);
}

TEST(TargetList, HaveYouStepsLooksOnlyAtItsRange) {
    ClearOurArray();
    Array_Move_Figure[5] = 12;
    // The first argument is the end of the range and is excluded: (5, 0) looks at slots 0 to 4,
    // (6, 0) also at slot 5.
    EXPECT_EQ(HaveYouSteps(5, 0), 0);
    EXPECT_EQ(HaveYouSteps(6, 0), 1);
    ClearOurArray();
    Array_Move_Figure[13] = 12;
    // The range is slots 14 to 28, so slot 13 lies just before it and slot 28 is its last.
    EXPECT_EQ(HaveYouSteps(29, 14), 0);
    Array_Move_Figure[28] = 3;
    EXPECT_EQ(HaveYouSteps(29, 14), 1);
    EXPECT_EQ(HaveYouSteps(100, -5), 1);  // a range beyond the list is cut to the list
}

TEST(TargetList, CheckCorrectGivesTheGeneratorOnlyForTheSideToMove) {
    Place("4k3/8/8/8/8/8/4P3/4K3 w - -");
    EXPECT_EQ(CheckCorrect(SquareOf("e2")), &GetPawn);
    EXPECT_EQ(CheckCorrect(SquareOf("e8")), nullptr);
    EXPECT_EQ(CheckCorrect(SquareOf("e4")), nullptr);
    EXPECT_EQ(CheckCorrect(-1), nullptr);
    EXPECT_EQ(CheckCorrect(64), nullptr);
    BlackOrWhite = 0;
    EXPECT_EQ(CheckCorrect(SquareOf("e8")), &GetKing);
    EXPECT_EQ(CheckCorrect(SquareOf("e2")), nullptr);
}

TEST(TargetList, CommonRemoveOverwritesTheTargetForGood) {
    Place("4k3/8/8/8/8/8/4P3/3nK3 w - -");
    const int e2 = SquareOf("e2"), d1 = SquareOf("d1");
    CommonRemove(e2, d1);
    EXPECT_EQ(Chess_Board[d1], 1);
    EXPECT_EQ(OBJ[d1], &GetPawn);
    EXPECT_EQ(Chess_Board[e2], 0);
    EXPECT_EQ(OBJ[e2], nullptr);
    // Moving back is no undo: the origin is simply emptied, so a caller trying out a capture must
    // save the target's piece itself.
    CommonRemove(d1, e2);
    EXPECT_EQ(Chess_Board[e2], 1);
    EXPECT_EQ(Chess_Board[d1], 0) << "the knight taken is not brought back";
    EXPECT_EQ(OBJ[d1], nullptr);
}

TEST(TargetList, GeneratorAnswersWhetherItWroteATarget) {
    Place("4k3/8/8/8/8/8/1P1P4/N1B1K3 w - -");
    ClearOurArray();
    EXPECT_EQ(GetBishop(SquareOf("c1")), 0) << "walled in by its own pawns";
    EXPECT_TRUE(ListedTargets().empty());
    ClearOurArray();
    EXPECT_EQ(GetKnight(SquareOf("a1")), 1);
}

}  // namespace
}  // namespace tavlorex::test
