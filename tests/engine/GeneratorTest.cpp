// SPDX-License-Identifier: GPL-3.0-or-later
// Piece move generators: targets, slot layouts, castling, the kings kept apart, the
// attacked-square list and the en-passant bookkeeping.
#include <gtest/gtest.h>

#include <array>

#include "tests/engine/EngineTestSupport.h"

namespace tavlorex::test {
namespace {

// Sets up positions from FEN strings, runs the piece generators and compares the squares, slots
// and flags they leave in the engine's global state. Table-driven cases compare targets as sets,
// while the tests on slot layout read Array_Move_Figure directly, because there the place of a
// target matters too. The generators work on shared globals, so a position is placed and the list
// cleared before a generator runs. These targets are not yet tested for leaving the own king in
// check; the king's generator alone is expected to avoid attacked squares.
struct TargetCase {
    const char* what;
    const char* fen;
    const char* square;
    std::vector<std::string> targets;
};

class GeneratedTargetsTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(GeneratedTargetsTest, OffersExactlyTheseTargets) {
    const TargetCase& c = GetParam();
    Place(c.fen);
    // Comparing whole sets makes a surplus target fail just as a missing one does; a target listed
    // twice would not show here.
    EXPECT_EQ(GeneratedTargets(SquareOf(c.square)), Squares(c.targets)) << c.what;
}

// Some castling cases differ in one detail. With a rook on b8 the square b1 is attacked, yet c1 is
// offered, because the king crosses d1 and not b1; a knight on b1 does prevent it, as the rook has
// to pass. A rook on f7 covers f1, so the king loses f1 and f2 as well as g1. The tests are named
// by index because the descriptions contain spaces, which test names may not.
INSTANTIATE_TEST_SUITE_P(
    Pieces, GeneratedTargetsTest,
    ::testing::Values(
        TargetCase{"pawn on its start row, both squares free",
                   "4k3/8/8/8/8/8/4P3/4K3 w - -",
                   "e2",
                   {"e3", "e4"}},
        TargetCase{
            "pawn, only the square two ahead taken", "4k3/8/8/8/4n3/8/4P3/4K3 w - -", "e2", {"e3"}},
        TargetCase{"pawn, the square ahead taken", "4k3/8/8/8/8/4n3/4P3/4K3 w - -", "e2", {}},
        TargetCase{"pawn never takes its own colour",
                   "4k3/8/8/8/8/3N1N2/4P3/4K3 w - -",
                   "e2",
                   {"e3", "e4"}},
        TargetCase{"black pawn takes toward row 7",
                   "4k3/3p4/2N1n3/8/8/8/8/4K3 b - -",
                   "d7",
                   {"c6", "d6", "d5"}},
        TargetCase{"pawn on its last row stays put", "P3k3/8/8/8/8/8/8/4K3 w - -", "a8", {}},
        TargetCase{"knight in a corner", "4k3/8/8/8/8/8/8/N3K3 w - -", "a1", {"b3", "c2"}},
        TargetCase{
            "knight takes enemies, not friends", "4k3/8/8/8/8/1p6/2P5/N3K3 w - -", "a1", {"b3"}},
        TargetCase{"bishop rays stop at the first piece",
                   "4k3/8/8/8/8/1p6/8/3BK3 w - -",
                   "d1",
                   {"c2", "b3", "e2", "f3", "g4", "h5"}},
        TargetCase{"king keeps away from the other king",
                   "8/8/8/8/8/8/8/4K1k1 w - -",
                   "e1",
                   {"d1", "d2", "e2"}},
        TargetCase{
            "king avoids attacked squares", "4k3/8/8/8/8/8/r7/4K3 w - -", "e1", {"d1", "f1"}},
        TargetCase{"black king castles short and keeps f7",
                   "r3k2r/8/8/8/8/8/8/4K3 b kq -",
                   "e8",
                   {"d8", "d7", "e7", "f7", "f8", "g8", "c8"}},
        TargetCase{"white king castles short",
                   "4k3/8/8/8/8/8/8/4K2R w K -",
                   "e1",
                   {"d1", "d2", "e2", "f2", "f1", "g1"}},
        TargetCase{"long castling with the b-square attacked",
                   "1r2k3/8/8/8/8/8/8/R3K3 w Q -",
                   "e1",
                   {"d1", "d2", "e2", "f2", "f1", "c1"}},
        TargetCase{"long castling needs the b-square empty",
                   "4k3/8/8/8/8/8/8/RN2K3 w Q -",
                   "e1",
                   {"d1", "d2", "e2", "f2", "f1"}},
        TargetCase{"no castling out of check",
                   "4k3/4r3/8/8/8/8/8/4K2R w K -",
                   "e1",
                   {"d1", "d2", "f2", "f1"}},
        TargetCase{"no castling across an attacked square",
                   "4k3/5r2/8/8/8/8/8/4K2R w K -",
                   "e1",
                   {"d1", "d2", "e2"}},
        TargetCase{"no castling beside the other king",
                   "8/8/8/8/8/8/6k1/4K2R w K -",
                   "e1",
                   {"d1", "d2", "e2"}},
        TargetCase{"no castling once the rook has moved",
                   "4k3/8/8/8/8/8/8/4K2R w - -",
                   "e1",
                   {"d1", "d2", "e2", "f2", "f1"}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(Generators, RookOnAnEmptyBoardFillsItsSlotsInRayOrder) {
    Place("7k/8/8/8/8/8/7K/R7 w - -");
    ClearOurArray();
    EXPECT_EQ(GetRook(SquareOf("a1")), 1);
    // The count covers slots, not targets: 14 targets and the empty slot 0.
    EXPECT_EQ(How_Many_Checking_Fields, 15);
    const std::array<const char*, 15> slots = {nullptr, "b1", "c1", "d1", "e1", "f1", "g1", "h1",
                                               "a2",    "a3", "a4", "a5", "a6", "a7", "a8"};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(Array_Move_Figure[i], slots[i] ? SquareOf(slots[i]) : -1) << "slot " << i;
}

TEST(Generators, QueenInTheCentreHas27TargetsOutsideSlots0And14) {
    Place("k7/8/8/8/3Q4/8/8/7K w - -");
    ClearOurArray();
    EXPECT_EQ(GetQueen(SquareOf("d4")), 1);
    EXPECT_EQ(How_Many_Checking_Fields, 29);
    // From d4 there are 13 diagonal and 14 straight targets, which is just what fits into slots 1
    // to 13 and 15 to 28 around the two empty ones.
    EXPECT_EQ(ListedTargets().size(), 27u);
    EXPECT_EQ(Array_Move_Figure[0], -1);
    EXPECT_EQ(Array_Move_Figure[14], -1);
    EXPECT_EQ(IsItQueen, 0);
}

TEST(Generators, PawnSlotsFollowTheirLayout) {
    Place("4k3/8/8/8/8/1n1n4/2P5/4K3 w - -");
    ClearOurArray();
    GetPawn(SquareOf("c2"));
    // Slot order for a pawn: two ahead, one ahead, the capture on the lower column, the capture on
    // the higher column. Slot 4 stays empty here.
    const std::array<int, 5> expected = {SquareOf("c4"), SquareOf("c3"), SquareOf("b3"),
                                         SquareOf("d3"), -1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Array_Move_Figure[i], expected[i]) << "slot " << i;
    Place("4k3/8/8/8/8/1n6/P6P/4K3 w - -");
    ClearOurArray();
    GetPawn(SquareOf("a2"));
    // Without an edge test the index would run into another row: a2 is 48, and 48 - 9 = 39 is h4.
    EXPECT_EQ(Array_Move_Figure[2], -1) << "a pawn on the a-file has no lower capture";
    ClearOurArray();
    // The same on the other edge: h2 is 55, and 55 - 7 = 48 is a2.
    GetPawn(SquareOf("h2"));
    EXPECT_EQ(Array_Move_Figure[3], -1) << "a pawn on the h-file has no higher capture";
}

TEST(Generators, CastlingSetsOnlyTheFlagsOfCastlingsOffered) {
    Place("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    // Called for its effect on Castle; the returned targets are not needed.
    GeneratedTargets(SquareOf("e1"));
    // Entries 0 and 1 are White's short and long castling, 2 and 3 Black's in the same order.
    EXPECT_EQ((std::array<int, 4>{Castle[0], Castle[1], Castle[2], Castle[3]}),
              (std::array<int, 4>{1, 1, 0, 0}));
    Place("r3k2r/8/8/8/8/8/8/R3K2R b KQkq -");
    Chess_Board[SquareOf("b8")] = 6;  // a knight on b8 blocks the long side
    // Board code and generator have to change together, since the engine finds a piece's moves
    // through OBJ.
    OBJ[SquareOf("b8")] = GetKnight;
    GeneratedTargets(SquareOf("e8"));
    EXPECT_EQ((std::array<int, 4>{Castle[0], Castle[1], Castle[2], Castle[3]}),
              (std::array<int, 4>{0, 0, 1, 0}));
    Place("8/8/8/8/8/8/6k1/4K2R w K -");
    GeneratedTargets(SquareOf("e1"));
    EXPECT_EQ(Castle[0], 0) << "a castling refused beside the other king sets no flag";
}

struct PassCase {
    const char* what;
    const char* fen;
    const char* pawn;
    std::vector<std::string> targets;
    int taking2;  // -1: untouched
};

class EnPassantOfferTest : public ::testing::TestWithParam<PassCase> {};

TEST_P(EnPassantOfferTest, IsOfferedOnlyToAnEnemyPawnBeside) {
    const PassCase& c = GetParam();
    Place(c.fen);
    // The side comes from the pawn's colour and not from the FEN, so the black pawn on e5 is asked
    // as Black although the position says White to move.
    EXPECT_EQ(GeneratedTargets(SquareOf(c.pawn)), Squares(c.targets)) << c.what;
    EXPECT_EQ(Taking2, c.taking2) << c.what;
}

// The expected 19 is d6: row 2, column 3, 2 * 8 + 3. A pawn that may not take there must leave
// Taking2 at -1, even though the position has an en-passant target.
INSTANTIATE_TEST_SUITE_P(
    Pawns, EnPassantOfferTest,
    ::testing::Values(
        PassCase{"enemy pawn beside", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", "e5", {"e6", "d6"}, 19},
        PassCase{
            "a pawn of the same colour beside", "4k3/8/8/2Ppp3/8/8/8/4K3 w - d6", "e5", {"e4"}, -1},
        PassCase{"the other enemy pawn beside",
                 "4k3/8/8/2Ppp3/8/8/8/4K3 w - d6",
                 "c5",
                 {"c6", "d6"},
                 19},
        PassCase{"a pawn not beside", "4k3/8/8/P2pP3/8/8/8/4K3 w - d6", "a5", {"a6"}, -1}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(EnPassantBookkeeping, DoubleStepBesideAnEnemyPawnSetsTheState) {
    Place("4k3/8/8/8/3pP3/8/8/4K3 b - -");
    // The call describes a half-move already made, so the pawn stands on e4. The target is the
    // square passed over, e4 + 8 for White (36 + 8 = 44, e3) and c5 - 8 for Black (26 - 8 = 18,
    // c6). Both neighbours are recorded, even f4, where no pawn stands.
    TakingInPass(1, 6, 4, 2, SquareOf("e4"), SquareOf("e2"), +1);
    EXPECT_EQ(Taking1, SquareOf("e3"));
    EXPECT_EQ(AtakFields[0], SquareOf("d4"));
    EXPECT_EQ(AtakFields[1], SquareOf("f4"));
    Place("4k3/8/8/1Pp5/8/8/8/4K3 w - -");
    TakingInPass(2, 1, 3, 1, SquareOf("c5"), SquareOf("c7"), -1);
    EXPECT_EQ(Taking1, SquareOf("c6"));
    EXPECT_EQ(AtakFields[0], SquareOf("b5"));
    EXPECT_EQ(AtakFields[1], SquareOf("d5"));
}

TEST(EnPassantBookkeeping, AnyOtherHalfMoveClearsTheState) {
    struct Case {
        const char* what;
        const char* fen;
        const char* from;
        const char* to;
    };
    // The a-file case guards against wrapping round the edge: a4 is 32 and h5 is 31, neighbours by
    // index but not on the board.
    const Case cases[] = {
        {"double step, no enemy pawn beside", "4k3/8/8/8/4P3/8/8/4K3 b - -", "e2", "e4"},
        {"double step on the a-file, enemy pawn on h5 of the row above",
         "4k3/8/8/7p/P7/8/8/4K3 b - -", "a2", "a4"},
        {"single step beside an enemy pawn", "4k3/8/8/8/3pP3/8/8/4K3 b - -", "e3", "e4"},
        {"a piece, not a pawn", "4k3/8/8/8/3pN3/8/8/4K3 b - -", "e2", "e4"},
    };
    for (const Case& c : cases) {
        Place(c.fen);
        // A state left by an earlier d7-d5, so that the -1 values expected below have to be
        // written by the call.
        Taking1 = 19;
        AtakFields[0] = 26;
        AtakFields[1] = 28;
        TakingInPass(1, 6, 4, 2, SquareOf(c.to), SquareOf(c.from), +1);
        EXPECT_EQ(Taking1, -1) << c.what;
        EXPECT_EQ(AtakFields[0], -1) << c.what;
        EXPECT_EQ(AtakFields[1], -1) << c.what;
    }
}

TEST(AttackedSquares, ListEachSquareOnceWhereItsFirstAttackerPutIt) {
    Place("4k3/8/8/8/8/R6R/1P1P4/4K3 b - -");
    // Entries behind the last attacked square are compared with -1; a leftover 0 would read as a8.
    for (int& entry : Fight) entry = -1;
    InitFightArray(0);
    // White's pieces are taken in square order. The rook on a3 lists b3 to g3 and the a-file, the
    // rook on h3 adds its file, and the pawns come last. They also strike c3 and e3, which keep
    // their earlier entries, so a3 is the one square added, although a white rook stands on it.
    // The king's neighbours, such as f1, are not in the list.
    const std::vector<std::string> expected = {"b3", "c3", "d3", "e3", "f3", "g3", "a2",
                                               "a1", "a4", "a5", "a6", "a7", "a8", "h2",
                                               "h1", "h4", "h5", "h6", "h7", "h8", "a3"};
    for (std::size_t i = 0; i < 64; ++i)
        EXPECT_EQ(Fight[i], i < expected.size() ? SquareOf(expected[i]) : -1) << "entry " << i;
}

}  // namespace
}  // namespace tavlorex::test
