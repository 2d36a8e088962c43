// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation and search on the live engine state.
#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"
#include "tests/support/EngineSnapshot.h"

namespace tavlorex::test {
namespace {

// Puts positions on the global engine state and checks what the evaluation and the search return
// and what they leave behind. The search takes its depth from Opt[18] and its bound from GDT, so a
// helper writes both before calling SuperIntellect. The answers come back partly through globals
// too: Determin holds the chosen move and How_Positions the count of evaluations. That count runs
// on from call to call, so the tests compare it with a value read beforehand.
constexpr const char* startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

int Search(int depth, int gdt) {
    Opt[18] = depth;
    GDT = gdt;
    return SuperIntellect();
}

TEST(Evaluation, SymmetricStartIsEvenForEitherSide) {
    Place(startFen);
    EXPECT_EQ(GetPositionRating(), 0);
    // Only the side flag changes and the board stays, so a bonus for having the move would make
    // one of the two scores nonzero.
    BlackOrWhite = 0;
    EXPECT_EQ(GetPositionRating(), 0);
}

TEST(Evaluation, CountsOnePosition) {
    Place("4k3/8/8/8/8/8/8/4K3 w - -");
    const int before = How_Positions;
    EXPECT_EQ(GetPositionRating(), 0);
    EXPECT_EQ(How_Positions, before + 1);
    EXPECT_EQ(Can_I_Clear, 0);
}

TEST(Evaluation, EarlyQueenSortieCountsLessUntilTheNinthHalfMove) {
    struct Case {
        const char* fen;
        int gainFromSteps8;  // evaluation at How_Many_Steps 8 minus that at 7
    };
    // White is to move in all four, so a white queen off d1 gains 124 - 60 = 64 at step 8 and a
    // black one off d8 gives -64. Queens at home give 0.
    const Case cases[] = {
        {"4k3/8/8/8/8/3Q4/8/4K3 w - -", 124 - 60},
        {"4k3/8/8/8/8/8/8/3QK3 w - -", 0},
        {"3qk3/8/8/8/8/8/8/4K3 w - -", 0},
        {"4k3/8/8/8/1q6/8/8/4K3 w - -", -(124 - 60)},
    };
    for (const Case& c : cases) {
        Place(c.fen);
        How_Many_Steps = 7;
        const int early = GetPositionRating();
        How_Many_Steps = 8;
        EXPECT_EQ(GetPositionRating() - early, c.gainFromSteps8) << c.fen;
    }
}

TEST(Search, CheckmatedSideScoresMinus9998AtEveryDepth) {
    for (int depth = 1; depth <= 4; ++depth) {
        Place("R5k1/5ppp/8/8/8/8/8/6K1 b - -");
        EXPECT_EQ(Search(depth, 64), -9998) << "depth " << depth;
    }
}

TEST(Search, StalemateScoresZero) {
    Place("7k/5Q2/6K1/8/8/8/8/8 b - -");
    EXPECT_EQ(Search(2, 64), 0);
}

TEST(Search, FindsTheFirstMateInOneInScanOrder) {
    // Both Ra1-a8 and Re1-e8 mate; a1 comes first in the scan.
    Place("6k1/5ppp/8/8/8/8/8/R3R1K1 w - -");
    // Depth 2 is needed: the second half-move is where Black is found to have no reply. 9998 stays
    // under the bound 9999, so Ra8 causes no cut-off, and Re8 with its equal score must not
    // replace it.
    EXPECT_EQ(Search(2, 9999), 9998);
    EXPECT_EQ(MoveName(Determin), "a1a8");
}

TEST(Search, LeavesDepthSideAndBoardAsFoundAlsoAfterACutOff) {
    // 9999 lets the search run through its moves, while any score reaches -9999, so both ways out
    // of the move loop have to restore the state.
    for (int gdt : {9999, -9999}) {
        Place("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -");
        const auto before = EngineSnapshot::Take();
        Search(1, gdt);
        const auto after = EngineSnapshot::Take();
        EXPECT_EQ(Opt[18], 1) << "GDT " << gdt;
        EXPECT_EQ(after.blackOrWhite, before.blackOrWhite) << "GDT " << gdt;
        EXPECT_EQ(after.board, before.board) << "GDT " << gdt;
        EXPECT_EQ(after.generators, before.generators) << "GDT " << gdt;
    }
}

TEST(Search, CutOffAtTheFirstMoveThatReachesTheBound) {
    Place(startFen);
    const int before = How_Positions;
    Search(1, -9999);
    EXPECT_EQ(How_Positions - before, 1) << "one evaluation, then the cut-off";
    EXPECT_EQ(MoveName(Determin), "a2a4") << "the first legal move in scan order (a4 before a3)";
    EXPECT_EQ(GDT, 9999) << "the bound written for the only line tried";
}

TEST(Search, DepthOneEvaluatesEveryLegalMoveWithoutCutOff) {
    Place(startFen);
    const int before = How_Positions;
    Search(1, 9999);
    // Sixteen pawn moves and four knight moves; the root position itself is not counted.
    EXPECT_EQ(How_Positions - before, 20);
}

TEST(Search, DepthZeroEvaluatesAndLeavesDetermin) {
    Place(startFen);
    // At depth 0 no move is tried, so the value set here must survive.
    Determin = 1234;
    EXPECT_EQ(Search(0, 64), 0);
    EXPECT_EQ(Determin, 1234);
    EXPECT_EQ(Opt[18], 0);
}

}  // namespace
}  // namespace tavlorex::test
