// SPDX-License-Identifier: GPL-3.0-or-later
// Making and taking back the half-moves with special rules, and what the record and the move
// list say about them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "game/ExecuteMove.h"
#include "game/GameState.h"
#include "game/TakeBackMove.h"
#include "settings/OptionIndex.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"

namespace {

using namespace tavlorex::test;

// Plays half-moves with PlayHalfMove from positions given as FEN, then undoes them with
// TakeBackHalfMove and expects the earlier state back. Everything lives in engine globals, so each
// case begins with StartFrom, which also sets How_Many_Steps from the move number of the FEN. That
// index selects the slot in StepRecords and is the value kept in King_Flag and Rook_Flag: White's
// move 10 is half-move 18. Squares run row by row from a8 = 0 to h1 = 63.
struct HalfMoveCase {
    const char* what;
    const char* fen;
    const char* from;
    const char* to;
    int piece;  // promotion piece 0..3, -1 for none
    const char* boardAfter;
    // Starts with the from and to squares, then the code of the captured piece or -1; the fifth
    // number is the en-passant square. The closing letter gives the kind: O ordinary, C short
    // castling, - long castling, V en passant, T promotion. So "28 19 2 -1 19 V" is e5 to d6
    // taking a black pawn (code 2) en passant.
    const char* record;
    // Carries a move number only for White's half-move. A game that starts with Black to move
    // makes an entry without one.
    const char* entry;  // the move-list entry it makes
    // 0 for a quiet position, 1 for check, 2 for stalemate, 3 for mate.
    int check;
};

class HalfMoveTest : public GameFixture {};

TEST_F(HalfMoveTest, MakesRecordsAndTakesBack) {
    const HalfMoveCase cases[] = {
        {"pawn double step", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "e2", "e4",
         -1, "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", "52 36 -1 -1 -1 O\n", "1. e2-e4 ", 0},
        {"short castling", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 10", "e1", "g1", -1,
         "r3k2r/8/8/8/8/8/8/R4RK1", "60 62 -1 -1 -1 C\n", "10. O - O", 0},
        {"long castling of Black", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 10", "e8", "c8", -1,
         "2kr3r/8/8/8/8/8/8/R3K2R", "4 2 -1 -1 -1 -\n", "O - O - O", 0},
        {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 10", "e5", "d6", -1,
         "4k3/8/3P4/8/8/8/8/4K3", "28 19 2 -1 19 V\n", "10. e5:d6 ", 0},
        {"Black en passant", "4k3/8/8/8/3Pp3/8/8/4K3 b - d3 0 10", "e4", "d3", -1,
         "4k3/8/8/8/8/3p4/8/4K3", "36 43 1 -1 43 V\n", "e4:d3 ", 0},
        {"promotion by capture to a knight", "3r3k/4P3/8/8/8/8/8/4K3 w - - 0 10", "e7", "d8", 1,
         "3N3k/8/8/8/8/8/8/4K3", "12 3 8 -1 -1 T\n", "10.  e7:d8К", 0},
        {"promotion to a queen with mate", "7k/4P3/6K1/8/8/8/8/8 w - - 0 10", "e7", "e8", 3,
         "4Q2k/8/6K1/8/8/8/8/8", "12 4 -1 -1 -1 T\n", "10.  e7-e8Фx", 3},
        {"Black promotion to a bishop", "4k3/8/8/8/8/8/p7/4K3 b - - 0 10", "a2", "a1", 0,
         "4k3/8/8/8/8/8/8/b3K3", "48 56 -1 -1 -1 T\n", " a2-a1С", 0},
        {"mate", "7k/8/6K1/8/8/8/8/1Q6 w - - 0 10", "b1", "b8", -1, "1Q5k/8/6K1/8/8/8/8/8",
         "57 1 -1 -1 -1 O\n", "10. Фb1-b8 x", 3},
        {"stalemate", "7k/8/6K1/8/8/8/8/5Q2 w - - 0 10", "f1", "f7", -1, "7k/5Q2/6K1/8/8/8/8/8",
         "61 13 -1 -1 -1 O\n", "10. Фf1-f7 ", 2},
        {"check", "4k3/8/8/8/8/8/8/4KR2 w - - 0 10", "f1", "f8", -1, "4kR2/8/8/8/8/8/8/4K3",
         "61 5 -1 -1 -1 O\n", "10. Лf1-f8 +", 1},
        {"king's first move", "4k3/8/8/8/8/8/8/R3K2R w KQ - 0 10", "e1", "d2", -1,
         "4k3/8/8/8/8/8/3K4/R6R", "60 51 -1 -1 -1 O\n", "10. Крe1-d2 ", 0},
    };
    for (const HalfMoveCase& c : cases) {
        StartFrom(c.fen);
        // With asking switched off the promotion piece comes from the options, so no dialog
        // interrupts the loop.
        Opt[AskPromotionWhite] = Opt[AskPromotionBlack] = 0;
        // Both sides get the same piece because the cases promote for White and for Black.
        if (c.piece >= 0) Opt[PromotionPieceWhite] = Opt[PromotionPieceBlack] = c.piece;
        const GameView before = GameView::Take();
        // Kept from before the move, since the new record lands in slot n and the counter then
        // moves on to n + 1.
        const int n = How_Many_Steps;
        PlayHalfMove(c.from, c.to);
        // Only the piece placement is compared here; side to move and castling rights follow the
        // first space of the FEN.
        EXPECT_EQ(PositionFen().substr(0, PositionFen().find(' ')), c.boardAfter) << c.what;
        EXPECT_EQ(BoardProblems(), "") << c.what;
        EXPECT_EQ(StepRecords[n], c.record) << c.what;
        EXPECT_EQ(MoveListEntries(), std::vector<std::string>{c.entry}) << c.what;
        EXPECT_EQ(Check, c.check) << c.what;
        EXPECT_EQ(How_Many_Steps, n + 1) << c.what;
        ASSERT_TRUE(TakeBackHalfMove()) << c.what;
        // An empty string means that no difference was found between the two snapshots.
        EXPECT_EQ(before.DifferencesTo(GameView::Take()), "") << c.what;
    }
}

TEST_F(HalfMoveTest, CastlingSetsTheFlagsAndTakingBackOffersItAgain) {
    StartFrom("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 10");
    PlayHalfMove("e1", "c1");
    // The flags hold the index of the half-move that first moved the piece, here 18, and -1 while
    // it has not moved. Index 1 is the a1 rook; index 0, the h1 rook, took no part and stays at
    // -1.
    EXPECT_EQ(King_Flag[0], 18);
    EXPECT_EQ(Rook_Flag[1], 18);
    EXPECT_EQ(Rook_Flag[0], -1);
    EXPECT_EQ(Castle[1], 0);
    TakeBackHalfMove();
    EXPECT_EQ(PositionFen(), "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    // The target list is built anew for the king, so c1 can be found in it only if the restored
    // flags permit castling again.
    ClearOurArray();
    InitOurArray(CheckCorrect(SquareOf("e1")), SquareOf("e1"));
    std::vector<int> targets(Array_Move_Figure, Array_Move_Figure + How_Many_Checking_Fields);
    EXPECT_NE(std::find(targets.begin(), targets.end(), SquareOf("c1")), targets.end());
}

// The king moves at half-moves 18 and 20. Taking back 20 must leave the flag at 18, because the
// king has still moved before; only undoing half-move 18 itself may reset it to -1. Clearing the
// flag on each king move taken back would wrongly give castling back.
TEST_F(HalfMoveTest, LaterKingMovesKeepTheFlagOfTheFirst) {
    StartFrom("4k3/8/8/8/8/8/8/R3K2R w KQ - 0 10");
    PlayHalfMove("e1", "d2");
    PlayHalfMove("e8", "e7");
    PlayHalfMove("d2", "e1");
    TakeBackHalfMove();
    EXPECT_EQ(King_Flag[0], 18);
    TakeBackHalfMove();
    TakeBackHalfMove();
    EXPECT_EQ(King_Flag[0], -1);
}

TEST_F(HalfMoveTest, ACapturedCornerRookLosesItsCastling) {
    StartFrom("r3k2r/8/8/8/8/8/8/R3K1BR w KQkq - 0 10");
    // The bishop on g1 cannot reach h8, so take the a8 rook with the a1 rook instead.
    PlayHalfMove("a1", "a8");
    // One capture spends two rights at once, so both flags receive 18 and a single take-back has
    // to reset both.
    EXPECT_EQ(Rook_Flag[1], 18);  // the rook left a1
    EXPECT_EQ(Rook_Flag[3], 18);  // the rook of a8 was taken
    TakeBackHalfMove();
    EXPECT_EQ(Rook_Flag[1], -1);
    EXPECT_EQ(Rook_Flag[3], -1);
    EXPECT_EQ(PositionFen(), "r3k2r/8/8/8/8/8/8/R3K1BR w KQkq -");
}

// A castling offer outlives the position that made it; a rook going from e1 to g1 is no
// castling and must not drag the h1 rook along.
TEST_F(HalfMoveTest, OnlyTheKingCastles) {
    StartFrom("4k3/8/8/8/8/8/8/K3R2R w - - 0 10");
    // Set by hand to imitate a leftover offer: the FEN grants no castling rights, and the king
    // stands on a1.
    Castle[0] = 1;
    PlayHalfMove("e1", "g1");
    EXPECT_EQ(PositionFen().substr(0, PositionFen().find(' ')), "4k3/8/8/8/8/8/8/K5RR");
    // The squares 60 and 62 are those of White's short castling; the letter O instead of C shows
    // that the moving piece was looked at too.
    EXPECT_EQ(StepRecords[18], "60 62 -1 -1 -1 O\n");
    EXPECT_EQ(MoveListEntries(), std::vector<std::string>{"10. Лe1-g1 "});
}

// The en-passant offer of a double step taken back must not turn a later single step onto the
// square passed over into a capture.
TEST_F(HalfMoveTest, AStaleEnPassantOfferTakesNothing) {
    StartFrom("4k3/8/8/8/5p2/8/4P3/4K3 w - - 0 10");
    PlayHalfMove("e2", "e4");
    // Black picks the pawn on f4, which is offered the capture, then drops it and takes back.
    ClearOurArray();
    InitOurArray(CheckCorrect(SquareOf("f4")), SquareOf("f4"));
    // Confirms that the offer on e3 really was made. Without it the rest would pass with nothing
    // stale to trip over.
    ASSERT_EQ(Taking2, SquareOf("e3"));
    ClearOurArray();
    TakeBackHalfMove();
    // Lands on e3 (square 44), the very square of the old offer. The record must therefore show no
    // captured piece, no en-passant square and the letter O.
    PlayHalfMove("e2", "e3");
    EXPECT_EQ(StepRecords[18], "52 44 -1 -1 -1 O\n");
    TakeBackHalfMove();
    EXPECT_EQ(PositionFen(), "4k3/8/8/8/5p2/8/4P3/4K3 w - -");
}

TEST_F(HalfMoveTest, BlacksHalfMoveCompletesTheEntryAndLeavesItWhenTakenBack) {
    struct Pair {
        const char* fen;
        const char* white[2];
        const char* black[2];
        const char* whiteEntry;
        const char* fullEntry;
    };
    // The prefixes differ in length ("7." against "100.") and so do the half-moves, so Black's
    // part cannot be cut off at a fixed column. Black's text is joined with one space, which has
    // to vanish with it: "100. O - O - O O - O" goes back to "100. O - O - O".
    const Pair pairs[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
         {"e2", "e4"},
         {"e7", "e5"},
         "1. e2-e4 ",
         "1. e2-e4  e7-e5 "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 100",
         {"e1", "c1"},
         {"e8", "g8"},
         "100. O - O - O",
         "100. O - O - O O - O"},
        {"8/P6k/8/8/8/8/p6K/8 w - - 0 100",
         {"a7", "a8"},
         {"a2", "a1"},
         "100.  a7-a8Ф",
         "100.  a7-a8Ф  a2-a1Ф"},
        {"4k3/8/8/8/8/8/8/R3K3 w Q - 0 7",
         {"a1", "a8"},
         {"e8", "d7"},
         "7. Лa1-a8 +",
         "7. Лa1-a8 + Крe8-d7 "},
    };
    Opt[AskPromotionWhite] = Opt[AskPromotionBlack] = 0;
    Opt[PromotionPieceWhite] = Opt[PromotionPieceBlack] = 3;
    for (const Pair& p : pairs) {
        StartFrom(p.fen);
        PlayHalfMove(p.white[0], p.white[1]);
        PlayHalfMove(p.black[0], p.black[1]);
        EXPECT_EQ(MoveListEntries(), std::vector<std::string>{p.fullEntry});
        TakeBackHalfMove();
        EXPECT_EQ(MoveListEntries(), std::vector<std::string>{p.whiteEntry});
        // White's half-move opened the entry, so undoing it removes the whole entry rather than
        // leaving a bare number.
        TakeBackHalfMove();
        EXPECT_TRUE(MoveListEntries().empty()) << p.fen;
    }
}

TEST_F(HalfMoveTest, RecordsKeepTheEnPassantHistory) {
    StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    const char* moves[][2] = {{"e2", "e4"}, {"a7", "a6"}, {"e4", "e5"}, {"d7", "d5"}, {"e5", "d6"}};
    for (const auto& m : moves) PlayHalfMove(m[0], m[1]);
    EXPECT_EQ(StepRecords[3], "11 27 -1 -1 -1 O\n");
    EXPECT_EQ(StepRecords[4], "28 19 2 -1 19 V\n");
    EXPECT_EQ(MoveListEntries(),
              (std::vector<std::string>{"1. e2-e4  a7-a6 ", "2. e4-e5  d7-d5 ", "3. e5:d6 "}));
    // Taken back to the double step, the capture is offered again and goes into the same record.
    TakeBackHalfMove();
    // Checked before the capture is replayed: the take-back must leave d6 on offer, or the move
    // below would be recorded as an ordinary one.
    EXPECT_EQ(Taking1, SquareOf("d6"));
    PlayHalfMove("e5", "d6");
    EXPECT_EQ(StepRecords[4], "28 19 2 -1 19 V\n");
    // The capture was replayed into slot 4, so there are again exactly five half-moves to undo.
    for (int i = 0; i < 5; ++i) TakeBackHalfMove();
    EXPECT_EQ(PositionFen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    EXPECT_TRUE(MoveListEntries().empty());
}

}  // namespace
