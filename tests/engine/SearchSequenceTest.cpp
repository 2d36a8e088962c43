// SPDX-License-Identifier: GPL-3.0-or-later
// Searches one after another on the same board under other rules (castling rights, the half-move
// count of the early-queen rule) each find what the plain reference finds: nothing one search
// kept reaches the next.
#include <gtest/gtest.h>

#include <string>

#include "engine/kestrune.h"
#include "engine/reference/ReferenceSearch.h"
#include "tests/support/EngineSnapshot.h"
#include "tests/support/Position.h"

namespace tavlorex::test {
namespace {

TEST(SearchSequence, EachSearchOfTheSameBoardFollowsItsOwnRules) {
    ASSERT_TRUE(SetUpPosition("4k2r/8/8/8/8/8/3Q4/4K2R w Kk -"));
    Opt[18] = 3;
    GDT = 9999;
    const EngineSnapshot castling = EngineSnapshot::Take();
    EngineSnapshot noCastling = castling;
    noCastling.kingFlag = {0, 0};
    EngineSnapshot laterInTheGame = castling;
    laterInTheGame.howManySteps = 20;

    struct Step {
        const char* what;
        const EngineSnapshot& state;
    };
    for (const Step& step : {Step{"castling", castling}, Step{"no castling", noCastling},
                             Step{"later", laterInTheGame}, Step{"castling again", castling}}) {
        step.state.Restore();
        const int plainScore = kestrune::reference::SuperIntellect();
        const EngineSnapshot plainAfter = EngineSnapshot::Take();
        step.state.Restore();
        EXPECT_EQ(SuperIntellect(), plainScore) << step.what;
        EXPECT_EQ(ProgramStateDifferences(plainAfter, EngineSnapshot::Take()), "") << step.what;
    }
}

}  // namespace
}  // namespace tavlorex::test
