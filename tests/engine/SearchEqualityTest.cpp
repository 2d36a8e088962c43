// SPDX-License-Identifier: GPL-3.0-or-later
// The library's evaluation and search against the plain reference: same score, same chosen
// move, same count of evaluations, and the same state left for the program (bound, castling
// flags, en-passant offer, board, side, depth) on positions from random games and random
// placements. The cases are split into many tests so that they run in parallel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/kestrune.h"
#include "engine/reference/ReferenceSearch.h"
#include "tests/engine/RandomGames.h"
#include "tests/support/EngineSnapshot.h"
#include "tests/support/Position.h"

namespace tavlorex::test {
namespace {

const std::vector<const char*> gameStarts = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
    "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -",
};

// Runs `fast` and `plain` from the same state and compares what they return and leave.
void ExpectSame(const EngineSnapshot& state, int (*fast)(int), int (*plain)(int),
                const std::string& what) {
    state.Restore();
    const int plainScore = plain(0);
    const EngineSnapshot plainAfter = EngineSnapshot::Take();
    state.Restore();
    const int fastScore = fast(0);
    const EngineSnapshot fastAfter = EngineSnapshot::Take();
    state.Restore();
    const std::string where = what + " in " + PositionFen();
    EXPECT_EQ(fastScore, plainScore) << where;
    EXPECT_EQ(ProgramStateDifferences(plainAfter, fastAfter), "") << where;
}

void ExpectSameSearches(const std::vector<EngineSnapshot>& positions, int depth) {
    for (const EngineSnapshot& position : positions)
        for (int gdt : {64, 9999}) {
            EngineSnapshot state = position;
            state.opt[18] = depth;
            state.gdt = gdt;
            ExpectSame(state, SuperIntellect, kestrune::reference::SuperIntellect,
                       "depth " + std::to_string(depth) + ", GDT " + std::to_string(gdt));
        }
}

int FastRating(int) { return GetPositionRating(); }
int PlainRating(int) { return kestrune::reference::GetPositionRating(); }

// Slices of the case lists, one test each, so that they run in parallel.
constexpr int slices = 12;

std::vector<EngineSnapshot> Slice(const std::vector<EngineSnapshot>& all, int slice) {
    std::vector<EngineSnapshot> part;
    for (std::size_t i = slice; i < all.size(); i += slices) part.push_back(all[i]);
    return part;
}

int PieceCount(const EngineSnapshot& position) {
    int pieces = 0;
    for (int code : position.board) pieces += code != 0;
    return pieces;
}

// KESTRUNE_FULL_EQUALITY=1 searches every position at every depth (hours).
bool Full() {
    const char* full = std::getenv("KESTRUNE_FULL_EQUALITY");
    return full != nullptr && std::string(full) == "1";
}

std::vector<EngineSnapshot> WithAtMost(const std::vector<EngineSnapshot>& all, int pieces) {
    if (Full()) return all;
    std::vector<EngineSnapshot> chosen;
    for (const EngineSnapshot& position : all)
        if (PieceCount(position) <= pieces) chosen.push_back(position);
    return chosen;
}

// The evaluations a search of `depth` makes from `position` with the widest bound; a narrower
// one stops the first level earlier and makes no more. The count is the fast search's, which the
// tests hold to the plain one's.
int Evaluations(const EngineSnapshot& position, int depth) {
    EngineSnapshot state = position;
    state.opt[18] = depth;
    state.gdt = 9999;
    state.Restore();
    SuperIntellect();
    const int evaluations = How_Positions - state.howPositions;
    position.Restore();
    return evaluations;
}

// The plain search costs about a millisecond per evaluation, and the evaluations grow by a factor
// of the number of moves with each half-move of depth. The deepest searches take the positions
// whose search makes at most `evaluations` evaluations: the many with few pieces, and those with
// many pieces where checks and captures keep the tree small.
// A search one half-move shallower makes fewer evaluations as a rule: asking it first spares the
// deeper count where the shallower one is over the limit already.
std::vector<EngineSnapshot> Cheaper(const std::vector<EngineSnapshot>& all, int depth,
                                    int evaluations) {
    if (Full()) return all;
    std::vector<EngineSnapshot> chosen;
    for (const EngineSnapshot& position : all)
        if (Evaluations(position, depth - 1) <= evaluations &&
            Evaluations(position, depth) <= evaluations)
            chosen.push_back(position);
    return chosen;
}

const std::vector<EngineSnapshot>& GamePositions() {
    static const std::vector<EngineSnapshot> positions = RandomGamePositions(gameStarts, 300, 2024);
    return positions;
}

const std::vector<EngineSnapshot>& Placements() {
    static const std::vector<EngineSnapshot> positions = RandomPlacements(1200, 77);
    return positions;
}

// Keeps the searches of depth four to a few dozen positions, some with many pieces, and to about
// a minute of processor time.
constexpr int depthFourEvaluations = 2000;

// The master level's searches take the positions whose search stays within this many
// evaluations: a handful in the ordinary run, more where KESTRUNE_DEPTH_FIVE_EVALUATIONS asks
// for them (tools/equality-depth5.sh).
int DepthFiveEvaluations() {
    const char* asked = std::getenv("KESTRUNE_DEPTH_FIVE_EVALUATIONS");
    return asked != nullptr ? std::atoi(asked) : 1500;
}

class EqualityTest : public ::testing::TestWithParam<int> {};

TEST_P(EqualityTest, EvaluationOnGamesAndPlacements) {
    for (const EngineSnapshot& position : Slice(GamePositions(), GetParam()))
        ExpectSame(position, FastRating, PlainRating, "evaluation");
    for (const EngineSnapshot& position : Slice(Placements(), GetParam()))
        ExpectSame(position, FastRating, PlainRating, "evaluation");
}

TEST_P(EqualityTest, SearchDepthOneOnGames) {
    ExpectSameSearches(Slice(GamePositions(), GetParam()), 1);
}

TEST_P(EqualityTest, SearchDepthTwoOnGames) {
    ExpectSameSearches(Slice(GamePositions(), GetParam()), 2);
}

TEST_P(EqualityTest, SearchDepthThreeOnGames) {
    ExpectSameSearches(Slice(GamePositions(), GetParam()), 3);
}

TEST_P(EqualityTest, SearchDepthFourOnGames) {
    ExpectSameSearches(Cheaper(Slice(GamePositions(), GetParam()), 4, depthFourEvaluations), 4);
}

TEST_P(EqualityTest, SearchDepthFiveOnGames) {
    ExpectSameSearches(Cheaper(Slice(GamePositions(), GetParam()), 5, DepthFiveEvaluations()), 5);
}

TEST_P(EqualityTest, SearchOnRandomPlacements) {
    const auto part = Slice(Placements(), GetParam());
    ExpectSameSearches(WithAtMost(part, 10), 1);
    ExpectSameSearches(WithAtMost(part, 6), 2);
    ExpectSameSearches(WithAtMost(part, 4), 3);
    ExpectSameSearches(Cheaper(WithAtMost(part, 4), 5, DepthFiveEvaluations()), 5);
}

// The pawn generator offers the en-passant target wherever it runs, also where the search
// reaches no evaluation with that pawn in place: in the king's attacked-square scan of a side
// without a move, and in the check tests made before a cut-off.
TEST(EnPassantOfferInSearch, IsLeftInTaking2AsThePlainSearchLeavesIt) {
    struct Case {
        const char* what;
        const char* fen;
        int passed, beside;  // en-passant target and the one square it is offered from
        int gdt;
    };
    const Case cases[] = {
        {"stalemated side, enemy pawn offered", "7k/5Q2/6K1/8/1P6/8/8/8 b - -", 26, 33, 64},
        {"check tests before the cut-off take the pawn", "3R3k/8/8/3p4/4K3/8/8/8 w - -", 36, 27,
         -9999},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetUpPosition(c.fen));
        Taking1 = c.passed;
        AtakFields[0] = c.beside;
        AtakFields[1] = -1;
        Opt[18] = 1;
        GDT = c.gdt;
        const EngineSnapshot state = EngineSnapshot::Take();
        ExpectSame(state, SuperIntellect, kestrune::reference::SuperIntellect, c.what);
        state.Restore();
        SuperIntellect();
        EXPECT_EQ(Taking2, c.passed) << c.what;
    }
}

// The evaluation after a trial move keeps what it found for a king unless the move changes it:
// moves that pin, unpin, block, discover or give check, and that attack or clear the squares
// castling needs, each with the plain search beside it.
TEST(EqualityNearKings, MovesOnTheKingsLinesAndCastlingSquares) {
    const char* fens[] = {
        "4k3/8/8/b7/8/8/3N4/R3K2R w KQ -",   // own knight pinned, both castlings
        "r3k2r/8/8/8/4B3/8/4R3/4K3 w kq -",  // bishop moves discover check, hit castling
        "4k3/8/3P4/1N6/8/8/8/4K3 w - -",     // knight and pawn checks
        "4k3/4n3/8/8/8/8/8/4RK2 w - -",      // rook moves keep or release a pin
        "4k3/8/8/4p3/8/2N5/8/4R1K1 w - -",   // knight steps between rook and king
        "r3k2r/8/8/8/8/7B/8/2R1K3 w kq -",   // rook and bishop both cover c8
        "r3k2r/pppq1ppp/2n2n2/1B1pp3/3PP3/2N2N2/PPPQ1PPP/R3K2R b KQkq -",  // both sides castle
    };
    std::vector<EngineSnapshot> positions;
    for (const char* fen : fens) {
        ASSERT_TRUE(SetUpPosition(fen)) << fen;
        positions.push_back(EngineSnapshot::Take());
    }
    for (int depth = 1; depth <= 3; ++depth) ExpectSameSearches(positions, depth);
}

INSTANTIATE_TEST_SUITE_P(Slices, EqualityTest, ::testing::Range(0, slices));

}  // namespace
}  // namespace tavlorex::test
