// SPDX-License-Identifier: GPL-3.0-or-later
// Counts of legal moves in published reference positions: every target the program would offer,
// summed over the side's pieces, a promotion counting once per piece it may become.
#include <gtest/gtest.h>

#include "tests/engine/EngineTestSupport.h"

namespace tavlorex::test {
namespace {

int LegalMoveCount() {
    const int side = BlackOrWhite;
    int count = 0;
    for (int square = 0; square < 64; ++square) {
        if (Chess_Board[square] == 0 || Chess_Board[square] % 2 != side) continue;
        const bool pawn = OBJ[square] == GetPawn;
        for (int target : LegalTargets(square))
            count += pawn && (target / 8 == 0 || target / 8 == 7) ? 4 : 1;
    }
    BlackOrWhite = side;
    return count;
}

struct CountCase {
    const char* fen;
    int moves;
};

class LegalMoveCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(LegalMoveCountTest, MatchesTheReferenceFigure) {
    Place(GetParam().fen);
    EXPECT_EQ(LegalMoveCount(), GetParam().moves) << GetParam().fen;
}

INSTANTIATE_TEST_SUITE_P(
    ReferencePositions, LegalMoveCountTest,
    ::testing::Values(
        CountCase{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 20},
        CountCase{"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 48},
        CountCase{"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 14},
        CountCase{"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 6},
        CountCase{"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 44},
        // one half-move on: Black to move, two of them with an en-passant target
        CountCase{"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -", 20},
        CountCase{"r3k2r/p1ppqpb1/bn2pnp1/3PN3/Pp2P3/2N2Q1p/1PPBBPPP/R3K2R b KQkq a3", 44},
        CountCase{"8/2p5/3p4/KP5r/1R2Pp1k/8/6P1/8 b - e3", 16}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace tavlorex::test
