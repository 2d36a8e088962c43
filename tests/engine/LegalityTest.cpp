// SPDX-License-Identifier: GPL-3.0-or-later
// Legality: pins, check, the king's captures, en passant, the game status, and the check test's
// care for the target list.
#include <gtest/gtest.h>

#include <array>

#include "tests/engine/EngineTestSupport.h"
#include "tests/support/EngineSnapshot.h"

namespace tavlorex::test {
namespace {

// Checks the layer above the generators, where a target counts as legal only if the own king is
// not left in check. A legal-move query plays each candidate on the shared board and takes it
// back, so several tests compare snapshots to prove that board, generators and target list come
// out unchanged. The rest covers the answers built on this: whether a piece can move, whether a
// given step is allowed, and whether the game is in check, stalemate or mate.
TEST(Legality, EveryTargetIsLegal) {
    struct Case {
        const char* what;
        const char* fen;
        const char* square;
        std::vector<std::string> targets;
    };
    // In the rank case b5 takes c6 and both pawns leave row 5 at once, which opens the line from
    // the rook on h5 to the king on a5. Neither pawn is pinned on its own, so the trial has to
    // lift both.
    const Case cases[] = {
        {"pinned rook keeps the pinning line and the capture",
         "4k3/4r3/8/8/8/8/4R3/4K3 w - -",
         "e2",
         {"e3", "e4", "e5", "e6", "e7"}},
        {"pinned bishop has no move", "4k3/4r3/8/8/8/8/4B3/4K3 w - -", "e2", {}},
        {"in check only the block ends it", "4r1k1/8/8/8/8/8/3N4/4K3 w - -", "d2", {"e4"}},
        {"king in check steps off the line",
         "4r1k1/8/8/8/8/8/3N4/4K3 w - -",
         "e1",
         {"d1", "f1", "f2"}},
        {"king takes an undefended checker", "6k1/8/8/8/8/8/4q3/4K3 w - -", "e1", {"e2"}},
        {"king cannot take a defended checker", "4r1k1/8/8/8/8/8/4q3/4K3 w - -", "e1", {}},
        {"king cannot step along the checking ray",
         "6k1/8/8/8/8/8/8/r3K3 w - -",
         "e1",
         {"d2", "e2", "f2"}},
        {"en passant that takes the checking pawn", "4k3/8/8/3pP3/4K3/8/8/8 w - d6", "e5", {"d6"}},
        {"en passant that opens the rank onto the king",
         "8/8/8/KPp4r/8/8/8/4k3 w - c6",
         "b5",
         {"b6"}},
        {"castling judged by the king's target alone",
         "4k3/8/8/8/8/8/8/4K2R w K -",
         "e1",
         {"d1", "d2", "e2", "f2", "f1", "g1"}},
    };
    for (const Case& c : cases) {
        Place(c.fen);
        // Taken after Place and before the query, so a difference can only come from the trial
        // moves.
        const auto before = EngineSnapshot::Take();
        EXPECT_EQ(LegalTargets(SquareOf(c.square)), Squares(c.targets)) << c.what;
        EXPECT_EQ(EngineSnapshot::Take().board, before.board) << c.what << ": board put back";
        EXPECT_EQ(EngineSnapshot::Take().generators, before.generators) << c.what;
    }
}

TEST(Legality, InitOurArrayAnswersWhetherALegalTargetIsLeft) {
    Place("4k3/4r3/8/8/8/8/4B3/4K3 w - -");
    ClearOurArray();
    EXPECT_EQ(InitOurArray(CheckCorrect(SquareOf("e2")), SquareOf("e2")), 0);
    ClearOurArray();
    EXPECT_EQ(InitOurArray(CheckCorrect(SquareOf("e1")), SquareOf("e1")), 1);
    // A null generator gives 0 even for e1, whose king has just been found to have moves.
    EXPECT_EQ(InitOurArray(nullptr, SquareOf("e1")), 0);
}

TEST(Legality, StepCorrectRefusesEmptySquaresAndTheOtherSide) {
    Place("4k3/8/8/8/8/8/4P3/4K3 w - -");
    EXPECT_EQ(StepCorrect(SquareOf("e2"), SquareOf("e4")), 1);
    EXPECT_EQ(StepCorrect(SquareOf("e2"), SquareOf("e5")), 0);
    EXPECT_EQ(StepCorrect(SquareOf("e3"), SquareOf("e4")), 0) << "empty from-square";
    // The king's step to e7 would be fine for Black, so the side to move is the sole reason for
    // the refusal.
    EXPECT_EQ(StepCorrect(SquareOf("e8"), SquareOf("e7")), 0) << "the side not to move";
}

TEST(GameStatus, CheckPlusNoMoveGivesTheStatus) {
    struct Case {
        const char* what;
        const char* fen;  // the side to move is the one judged
        int status;
    };
    const Case cases[] = {
        {"play goes on", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0},
        {"check with a reply", "6k1/8/8/8/8/8/4q3/4K3 w - -", 1},
        {"stalemate", "7k/5Q2/6K1/8/8/8/8/8 b - -", 2},
        {"checkmate", "R5k1/5ppp/8/8/8/8/8/6K1 b - -", 3},
        {"mate by a knight, the king boxed in by its own men", "6rk/5Npp/8/8/8/8/8/6K1 b - -", 3},
    };
    for (const Case& c : cases) {
        Place(c.fen);
        const int judged = BlackOrWhite;
        // HaveYouStale takes no argument and judges the opponent of BlackOrWhite, so the judged
        // side must not be the one set here.
        BlackOrWhite = judged == 1 ? 0 : 1;  // as right after the other side's half-move
        // Check counts 1 and having no legal move counts 2, so stalemate is 2 and mate 1 + 2 = 3.
        EXPECT_EQ(HaveYouCheck(judged) + HaveYouStale(), c.status) << c.what;
        EXPECT_EQ(BlackOrWhite, judged == 1 ? 0 : 1) << c.what;
    }
}

TEST(CheckTest, LeavesTheTargetListAsItFoundIt) {
    for (const char* fen : {"6k1/8/8/8/8/8/4q3/4K3 w - -", "4k3/8/8/8/8/8/8/4K3 w - -"}) {
        Place(fen);
        // Values from 100 up are no squares (0 to 63), so a slot that the check test overwrites
        // and fails to restore shows up.
        for (int i = 0; i < 29; ++i) Array_Move_Figure[i] = 100 + i;
        How_Many_Checking_Fields = 17;
        HaveYouCheck(1);
        for (int i = 0; i < 29; ++i)
            EXPECT_EQ(Array_Move_Figure[i], 100 + i) << fen << " slot " << i;
        EXPECT_EQ(How_Many_Checking_Fields, 17) << fen;
    }
}

TEST(CheckTest, ASideWithoutKingIsNotInCheck) {
    Place("8/8/8/8/8/8/8/r6k w - -");
    EXPECT_EQ(HaveYouCheck(1), 0);
    Place("8/8/8/8/8/8/8/8 w - -");
    EXPECT_EQ(HaveYouCheck(0), 0);
    EXPECT_EQ(HaveYouCheck(1), 0);
}

TEST(TrialMove, EnPassantLiftsTheTakenPawnOnlyWhileTesting) {
    Place("4k3/8/8/3pP3/4K3/8/8/8 w - d6");
    const auto before = EngineSnapshot::Take();
    const int d5 = SquareOf("d5");
    // Starts at a value no board square holds, so a callback that never ran cannot pass for an
    // empty d5.
    int seenOnD5 = -1;
    // StepTesting takes a plain function pointer, and a lambda converts to one only without
    // captures; the static pointer carries the result out instead.
    static int* probe;
    probe = &seenOnD5;
    const auto look = [](int) {
        *probe = Chess_Board[SquareOf("d5")];
        return 0;
    };
    StepTesting(SquareOf("e5"), SquareOf("d6"), +look);
    EXPECT_EQ(seenOnD5, 0) << "the pawn taken is off the board during the test";
    EXPECT_EQ(Chess_Board[d5], 2);
    // Restoring the code alone would not do: without its generator the pawn could not move.
    EXPECT_EQ(OBJ[d5], &GetPawn);
    StepTesting(SquareOf("e5"), SquareOf("e6"), +look);
    EXPECT_EQ(seenOnD5, 2) << "an ordinary move leaves it";
    EXPECT_EQ(EngineSnapshot::Take().board, before.board);
}

}  // namespace
}  // namespace tavlorex::test
