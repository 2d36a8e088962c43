// SPDX-License-Identifier: GPL-3.0-or-later
// A game played by the program's own moves goes out as PGN and comes back identical.
#include <gtest/gtest.h>

#include "engine/kestrune.h"
#include "game/GameHistory.h"
#include "exchange/GameToPgn.h"
#include "exchange/ReplayPgnGame.h"
#include "formats/Fen.h"
#include "formats/PgnReader.h"
#include "formats/PgnWriter.h"
#include "game/GameClock.h"
#include "game/GameEndCause.h"
#include "game/GameState.h"
#include "settings/OptionIndex.h"
#include "tests/formats/PgnTestData.h"
#include "tests/game/GameFixture.h"

namespace tavlorex::test {
namespace {

// Turns the game on the board into PGN text, reads it back, replays it and requires the same game
// view and step records. ExportAndImport does this round trip for whatever game a test has just
// played or replayed, and leaves the replayed game on the board. The other tests look at what
// CurrentGameAsPgn puts into the moves and tags, which it takes from the game's global state: the
// sides, the level, the clock and the cause of the end.
class PgnRoundTripTest : public GameFixture {
protected:
    // The game on the board out as PGN text and back in through the replay.
    void ExportAndImport() {
        const std::string text = WritePgn(CurrentGameAsPgn("2026.12.18"));
        // The view and the records must be copied before the replay, because ReplayPgnGame puts
        // its own game on the same board.
        const GameView played = GameView::Take();
        // The comparison stops at How_Many_Steps: entries beyond it do not belong to the game
        // being compared.
        const std::vector<std::string> records(StepRecords.begin(),
                                               StepRecords.begin() + How_Many_Steps);
        const std::vector<PgnGame> games = ReadPgn(text);
        // A failing ASSERT returns from this method only; the test that called it carries on with
        // its next line.
        ASSERT_EQ(games.size(), 1u) << text;
        std::string refusal;
        ASSERT_TRUE(ReplayPgnGame(games[0], 1, refusal)) << refusal << "\n" << text;
        EXPECT_EQ(played.DifferencesTo(GameView::Take()), "") << text;
        EXPECT_EQ(
            std::vector<std::string>(StepRecords.begin(), StepRecords.begin() + How_Many_Steps),
            records);
    }
};

// Castlings both ways, en passant, a capture, promotions to a queen and to a knight, checks.
TEST_F(PgnRoundTripTest, AGameWithEverySpecialMoveComesBackIdentical) {
    const char* moves[][2] = {
        {"e2", "e4"}, {"d7", "d5"}, {"e4", "e5"}, {"f7", "f5"}, {"e5", "f6"},  // en passant
        {"g8", "h6"}, {"f6", "g7"}, {"b8", "c6"}, {"g1", "f3"}, {"c8", "e6"},
        {"f1", "e2"}, {"d8", "d7"}, {"e1", "g1"},  // O-O
        {"e8", "c8"},                              // O-O-O
        {"g7", "h8"},                              // promotion
    };
    // A half-move here is just two squares, and g7-h8 does not say what the pawn becomes. These
    // two options settle it without a question, giving "gxh8=N" below.
    Opt[AskPromotionWhite] = 0;
    Opt[PromotionPieceWhite] = 1;  // a knight
    for (const auto& m : moves) PlayHalfMove(m[0], m[1]);
    ExportAndImport();
    // This runs after the round trip, so the list is written from the replayed game. Castling was
    // played as the king's two-square step and must come out as O-O or O-O-O; e5-f6 must come out
    // as a capture although f6 was empty.
    EXPECT_EQ(CurrentGameAsPgn("").moves,
              (std::vector<std::string>{"e4", "d5", "e5", "f5", "exf6", "Nh6", "fxg7", "Nc6", "Nf3",
                                        "Be6", "Be2", "Qd7", "O-O", "O-O-O", "gxh8=N"}));
}

TEST_F(PgnRoundTripTest, FamousGamesReplayExportAndReplayAgain) {
    const std::vector<PgnGame> games = ReadPgn(PgnData("famous.pgn"));
    ASSERT_EQ(games.size(), 3u);
    for (size_t i = 0; i < games.size(); ++i) {
        std::string refusal;
        // The second argument is the game's number as a refusal would name it, counted from one.
        ASSERT_TRUE(ReplayPgnGame(games[i], static_cast<int>(i) + 1, refusal)) << refusal;
        EXPECT_EQ(Check, 3) << "each ends in mate";
        // The program writes exactly the score as published.
        const PgnGame exported = CurrentGameAsPgn("");
        EXPECT_EQ(exported.moves, games[i].moves);
        EXPECT_EQ(exported.result, "1-0");
        ExportAndImport();
    }
}

TEST_F(PgnRoundTripTest, AGameFromASetUpPositionCarriesItsFen) {
    const std::vector<PgnGame> games = ReadPgn(PgnData("annotated.pgn"));
    std::string refusal;
    ASSERT_TRUE(ReplayPgnGame(games[2], 3, refusal)) << refusal;
    const PgnGame exported = CurrentGameAsPgn("");
    EXPECT_EQ(exported.Tag("SetUp"), "1");
    EXPECT_EQ(exported.Tag("FEN"), "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30");
    // Traced from "b - - 0 30": Kd7 gives clock 1 and move 31, e4 sets the clock back to 0, and
    // Kd6 gives clock 1 and move 32. The FEN tag above still holds the starting position, not this
    // one.
    EXPECT_EQ(exported.moves, (std::vector<std::string>{"Kd7", "e4", "Kd6"}));
    // The current position with its clocks: one pawn move, then a king move.
    EXPECT_EQ(WriteFen(ReadGameHistory().positions.back()), "8/8/3k4/8/4P3/8/8/4K3 w - - 1 32");
    ExportAndImport();
}

TEST_F(PgnRoundTripTest, TheComputersSideAndTheResultAreNamed) {
    Computer = 1;
    BW = 0;
    Deep_Look = 3;
    const std::vector<PgnGame> games = ReadPgn(PgnData("famous.pgn"));
    std::string refusal;
    ASSERT_TRUE(ReplayPgnGame(games[0], 1, refusal)) << refusal;
    // Set again after the replay, so that the Black tag does not depend on what the replay leaves
    // in Computer. The level in that tag is one less than Deep_Look: 3 is written as 2.
    Computer = 1;
    const PgnGame exported = CurrentGameAsPgn("2026.12.18");
    EXPECT_EQ(exported.Tag("White"), "?");
    EXPECT_EQ(exported.Tag("Black"), "Tavlorex, уровень 2");
    EXPECT_EQ(exported.Tag("Date"), "2026.12.18");
    EXPECT_EQ(exported.Tag("Result"), "1-0");
    Deep_Look = 2;
}

TEST_F(PgnRoundTripTest, AGameEndedOnTimeOrByARuleHasItsResultAndItsTimeControl) {
    struct Case {
        EndCause cause;
        const char* result;
    };
    // The side to move matters for the first case: when Black's time runs out, White wins, hence
    // "1-0".
    PlayHalfMove("e2", "e4");  // Black to move
    StartGameClock({3, 2});
    // The control is given in minutes and seconds but written in seconds: 3 * 60 = 180, plus 2 a
    // move.
    EXPECT_EQ(CurrentGameAsPgn("").Tag("TimeControl"), "180+2");
    for (const Case& c : {Case{EndCause::TimeLost, "1-0"}, Case{EndCause::TimeDrawn, "1/2-1/2"},
                          Case{EndCause::Threefold, "1/2-1/2"}, Case{EndCause::None, "*"}}) {
        // The cause is assigned directly, with no clock running out. The position stays the same
        // through the loop, so the result can differ only because of the cause; None leaves the
        // game open, "*".
        GameEndCause = c.cause;
        EXPECT_EQ(CurrentGameAsPgn("").Tag("Result"), c.result) << static_cast<int>(c.cause);
    }
    StartGameClock({});
    EXPECT_EQ(CurrentGameAsPgn("").Tag("TimeControl"), "") << "no clock, no tag";
}

}  // namespace
}  // namespace tavlorex::test
