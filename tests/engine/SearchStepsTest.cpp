// SPDX-License-Identifier: GPL-3.0-or-later
// The search in steps: the middle step on another thread, on its own copy, gives exactly what
// SuperIntellect gives; a stopped search leaves the exported state alone and the next search
// unaffected.
#include <gtest/gtest.h>

#include <thread>

#include "tests/engine/EngineTestSupport.h"
#include "tests/support/EngineSnapshot.h"

namespace tavlorex::test {
namespace {

struct StepCase {
    const char* fen;
    int depth;
};

// Castling and en passant offered, a busy middle game, a promotion race.
const StepCase stepCases[] = {
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 2},
    {"rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6", 3},
    {"r1bq1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R w KQ -", 3},
    {"8/1P4k1/8/8/8/8/5p2/2K5 b - -", 4},
};

// The state and score of SuperIntellect from the position, and the state to start from.
struct Expected {
    EngineSnapshot before, after;
    int score;
};

Expected SearchAtOnce(const StepCase& c) {
    Place(c.fen);
    Opt[18] = c.depth;
    GDT = 9999;
    Expected e{EngineSnapshot::Take(), {}, 0};
    e.score = SuperIntellect();
    e.after = EngineSnapshot::Take();
    e.before.Restore();
    return e;
}

TEST(SearchSteps, OnAnotherThreadTheyGiveWhatTheWholeSearchGives) {
    for (const StepCase& c : stepCases) {
        const Expected e = SearchAtOnce(c);
        PrepareSearch();
        // While the search runs, the caller's thread may do anything with the exported state.
        std::thread search(RunSearch);
        Place("4k3/8/8/8/8/8/8/4K3 b - -");
        Opt[18] = 1;
        GDT = -5;
        search.join();
        e.before.Restore();
        EXPECT_EQ(FinishSearch(), e.score) << c.fen;
        EXPECT_EQ(ProgramStateDifferences(e.after, EngineSnapshot::Take()), "") << c.fen;
    }
}

TEST(SearchSteps, AStoppedSearchWritesNothing) {
    const Expected e = SearchAtOnce(stepCases[0]);
    PrepareSearch();
    StopSearch();
    RunSearch();
    EXPECT_EQ(FinishSearch(), 0);
    EXPECT_EQ(ProgramStateDifferences(e.before, EngineSnapshot::Take()), "");
    // Nothing is prepared any more: the steps on their own do nothing.
    RunSearch();
    EXPECT_EQ(FinishSearch(), 0);
    EXPECT_EQ(ProgramStateDifferences(e.before, EngineSnapshot::Take()), "");
    // The stop belonged to that search only.
    EXPECT_EQ(SuperIntellect(), e.score);
    EXPECT_EQ(ProgramStateDifferences(e.after, EngineSnapshot::Take()), "");
}

TEST(SearchSteps, WhatAStoppedSearchKeptDoesNotReachTheNextOne) {
    // Stopped wherever it happens to be, a search of the master level leaves its table partly
    // filled.
    const StepCase deep = {stepCases[2].fen, 5};
    const Expected e = SearchAtOnce(deep);
    for (int round = 0; round < 3; ++round) {
        PrepareSearch();
        std::thread search(RunSearch);
        // Stopped after more work each round; the engine's other routines serve meanwhile.
        for (int i = 0; i < round * 400; ++i) GetPositionRating();
        StopSearch();
        search.join();
        How_Positions = e.before.howPositions;
        // Without FinishSearch, as the program does when it cancels.
        EXPECT_EQ(ProgramStateDifferences(e.before, EngineSnapshot::Take()), "");
        EXPECT_EQ(SuperIntellect(), e.score);
        EXPECT_EQ(ProgramStateDifferences(e.after, EngineSnapshot::Take()), "");
        e.before.Restore();
    }
}

}  // namespace
}  // namespace tavlorex::test
