// SPDX-License-Identifier: GPL-3.0-or-later
// The client with a real engine of the distribution: Debian's stockfish package.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "external/EngineLocations.h"
#include "formats/Fen.h"
#include "formats/LegalMoves.h"
#include "tests/external/EngineFixture.h"
#include "tests/support/RunEvents.h"

namespace {

using tavlorex::test::EngineFixture;
using tavlorex::test::RequestAt;

constexpr const char* kStockfish = "/usr/games/stockfish";

class RealEngine : public EngineFixture {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test's body from running, so a missing package gives
        // this one message.
        ASSERT_TRUE(std::filesystem::exists(kStockfish))
            << kStockfish << " is missing: tools/install-deps.sh installs the stockfish package";
    }
};

TEST_F(RealEngine, SaysWhatItIsAndOffersItsStrength) {
    engine_.Configure(kStockfish, {});
    std::optional<UciIdentity> told;
    engine_.Identify([&](const UciIdentity* identity, std::optional<UciFailure> failure) {
        EXPECT_FALSE(failure);
        // The copy keeps the identity after the callback has returned. If the engine fails
        // instead, `told` stays empty and the wait below ends in a failed assertion.
        if (identity) told = *identity;
    });
    ASSERT_TRUE(tavlorex::test::RunEventsUntil([&] { return told.has_value(); }));
    EXPECT_TRUE(told->name.starts_with("Stockfish")) << told->name;
    const UciOption* elo = FindUciOption(told->options, "UCI_Elo");
    ASSERT_NE(elo, nullptr);
    EXPECT_EQ(elo->type, UciOption::Type::Spin);
    EXPECT_LT(elo->min, elo->max);
    ASSERT_NE(FindUciOption(told->options, "UCI_LimitStrength"), nullptr);
    ASSERT_NE(FindUciOption(told->options, "Skill Level"), nullptr);
    // The same engine is found among the system's.
    const std::vector<std::string> found = FindUciEngines("/nonexistent", "");
    // Neither the program folder nor the path list names a usable place here, so the engine must
    // come from the places the search knows by itself.
    EXPECT_NE(std::ranges::find(found, kStockfish), found.end());
}

TEST_F(RealEngine, AnswersALegalMoveInGamesFromEveryKindOfStart) {
    // `moves` lead from `start` to `current`, and the two must agree. An empty `current` means
    // that no move was played and the start is kept.
    struct Game {
        const char* start;  // "" the initial position
        std::vector<ChessMove> moves;
        const char* current;
        UciStrength strength;
    };
    // Squares count from a8 = 0 along the ranks down to h1 = 63: e2 is 6 * 8 + 4 = 52 and e4 is 4
    // * 8 + 4 = 36, so {52, 36} is e2e4.
    const Game games[] = {
        {"", {}, "", {}},
        // 1. e4 e5 at a limited strength.
        {"",
         {{52, 36}, {12, 28}},
         "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2",
         {true, 1400, 3}},
        // Castling either way and en passant open to White.
        {"r3k2r/ppp1qppp/8/3pP3/8/8/PPPQ1PPP/R3K2R w KQkq d6 0 12", {}, "", {true, 2000, 10}},
        // Black promotes or stops White promoting.
        {"8/4P1k1/8/8/8/8/1p4K1/8 b - - 0 60", {}, "", {}},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.start);
        engine_.Configure(kStockfish, g.strength);
        UciMoveRequest request = RequestAt(g.start, 100);
        request.moves = g.moves;
        // RequestAt set the current position to the start, so after moves it has to be replaced,
        // or the answer would be judged in the wrong position.
        if (*g.current) request.current = *ReadFen(g.current).position;
        const auto answer = Ask(request);
        ASSERT_TRUE(answer);
        ASSERT_FALSE(answer->failure) << answer->engineText;
        ASSERT_TRUE(answer->move);
        // The answer is checked against the program's own move generator in the position asked
        // about, since the engine's choice is not predictable.
        const std::vector<ChessMove> legal = LegalMoves(request.current);
        EXPECT_NE(std::ranges::find(legal, *answer->move), legal.end());
    }
}

}  // namespace
