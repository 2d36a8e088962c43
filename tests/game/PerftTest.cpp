// SPDX-License-Identifier: GPL-3.0-or-later
// Move-path counts through the program's own move execution and take-back: the engine lists the
// legal targets, ExecuteMove makes each half-move (every promotion four times, once per piece),
// TakeBackHalfMove undoes it, and the state after each take-back must be the one before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "game/ExecuteMove.h"
#include "game/MoveList.h"
#include "game/TakeBackMove.h"
#include "settings/OptionIndex.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"

namespace {

using tavlorex::test::BoardProblems;
using tavlorex::test::GameView;
using tavlorex::test::LegalMovesInEngine;
using tavlorex::test::MoveName;
using tavlorex::test::PlayHalfMove;

struct Perft {
    std::vector<long> counts;  // half-moves made at each ply
    std::string path;          // the moves leading to the node being walked
    std::string failure;       // the first fault found, with its path

    explicit Perft(int depth) : counts(depth, 0) {}

    void Walk(int ply) {
        if (ply == static_cast<int>(counts.size()) || !failure.empty()) return;
        for (const int move : LegalMovesInEngine()) {
            const int from = move / 64, to = move % 64;
            const int code = Chess_Board[from];
            const bool promotion = (code == 1 || code == 2) && (to / 8 == 0 || to / 8 == 7);
            for (int piece = promotion ? 0 : 3; piece <= 3 && failure.empty(); ++piece) {
                Opt[PromotionPieceWhite] = Opt[PromotionPieceBlack] = piece;
                Make(from, to, ply, promotion ? piece : -1);
            }
        }
    }

    void Make(int from, int to, int ply, int piece) {
        const GameView before = GameView::Take();
        const std::string outer = path;
        path += MoveName(from * 64 + to) + (piece >= 0 ? std::string(1, "bnrq"[piece]) : "") + " ";
        PlayHalfMove(from, to);
        ++counts[ply];
        if (const std::string problems = BoardProblems(); !problems.empty())
            failure = path + "leaves " + problems;
        Walk(ply + 1);
        if (!TakeBackHalfMove() && failure.empty()) failure = path + "cannot be taken back";
        if (const std::string d = before.DifferencesTo(GameView::Take());
            !d.empty() && failure.empty())
            failure = path + "taken back differs in " + d;
        path = outer;
    }
};

struct PerftCase {
    const char* fen;
    std::vector<long> counts;
};

void PrintTo(const PerftCase& c, std::ostream* out) { *out << c.fen; }

class PerftTest : public tavlorex::test::GameFixture,
                  public testing::WithParamInterface<PerftCase> {};

TEST_P(PerftTest, CountsMovePathsAndTakesEveryMoveBack) {
    const PerftCase& c = GetParam();
    StartFrom(c.fen);
    Opt[AskPromotionWhite] = Opt[AskPromotionBlack] = 0;
    Perft perft(static_cast<int>(c.counts.size()));
    perft.Walk(0);
    EXPECT_EQ(perft.failure, "");
    EXPECT_EQ(perft.counts, c.counts) << c.fen;
}

std::string PositionName(const testing::TestParamInfo<PerftCase>& info) {
    static const char* const names[] = {"Start", "CastlingMiddlegame", "RookEndgame",
                                        "PromotionsAndPins", "PromotedPawnOnD7"};
    return names[info.index];
}

// The published counts. Each line's full-move number keeps the half-move numbers of the walk
// apart from the 0 that the set-up stores for a castling right already lost.
INSTANTIATE_TEST_SUITE_P(
    Positions, PerftTest,
    testing::Values(
        PerftCase{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
                  {20, 400, 8902, 197281}},
        PerftCase{"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 10",
                  {48, 2039, 97862}},
        PerftCase{"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 10", {14, 191, 2812, 43238}},
        PerftCase{"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 10",
                  {6, 264, 9467}},
        PerftCase{"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 10", {44, 1486, 62379}}),
    PositionName);

}  // namespace
