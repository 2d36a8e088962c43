// SPDX-License-Identifier: GPL-3.0-or-later
// An external UCI engine plays the computer's side of a game on the real window: the real
// stockfish answers with a legal move; a scripted engine's faults leave the position as it was
// and the built-in engine may take the move over; hints ask the external engine too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/BoardDrawing.h"
#include "engine/kestrune.h"
#include "game/GameHistory.h"
#include "exchange/GameToPgn.h"
#include "formats/LegalMoves.h"
#include "game/ComputerMove.h"
#include "game/ExternalOpponent.h"
#include "game/GameClock.h"
#include "game/GameState.h"
#include "game/Hint.h"
#include "res/resource.h"
#include "settings/ProgramOptions.h"
#include "tests/external/ScriptedEngineFiles.h"
#include "tests/game/GameFixture.h"
#include "tests/support/ManualTimer.h"
#include "tests/support/Position.h"
#include "tests/support/RunEvents.h"
#include "tests/support/TestClock.h"

namespace {

using namespace tavlorex::test;

class ExternalOpponentTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ProgramOpt.numbers[PlayExternalEngine] = 1;
        ProgramOpt.numbers[ExternalMoveSeconds] = 1;
        // The opponent with a timer of the test's own; the settings keep it in place.
        auto timer = std::make_unique<ManualTimer>();
        timer_ = timer.get();
        SetOpponent(std::make_unique<ExternalOpponent>(std::move(timer)));
    }
    void TearDown() override {
        EndExternalOpponent();
        GameFixture::TearDown();
    }

    // A scripted engine of its own with these script lines (a new program, so a new child).
    void UseScriptedEngine(const std::vector<std::string>& script) {
        engineName_ = "engine" + std::to_string(++engines_);
        ProgramOpt.texts[ExternalEnginePath] =
            InstallScriptedEngine(std::filesystem::current_path(), engineName_, script);
    }
    // The computer, playing the side to move, is asked for its move; waits for its end.
    void ComputerMoves() {
        Computer = 1;
        BW = BlackOrWhite;
        StartComputerMove();
        ASSERT_TRUE(RunEventsUntil([] { return !ComputerThinking(); }));
    }

    // The lines the scripted engine received so far.
    std::vector<std::string> Received() const {
        return ReceivedLines(std::filesystem::current_path(), engineName_);
    }
    // Waits until the scripted engine received `line` `count` times.
    bool Receives(const std::string& line, int count = 1) const {
        return RunEventsUntil([&] { return std::ranges::count(Received(), line) >= count; });
    }

    ManualTimer* timer_ = nullptr;
    std::string engineName_;
    int engines_ = 0;
};

TEST_F(ExternalOpponentTest, TheRealStockfishAnswersThePlayersMoveWithALegalOne) {
    ASSERT_TRUE(std::filesystem::exists("/usr/games/stockfish"))
        << "tools/install-deps.sh installs the stockfish package";
    ProgramOpt.texts[ExternalEnginePath] = "/usr/games/stockfish";
    ProgramOpt.numbers[ExternalLimitStrength] = 1;
    Computer = 1;
    BW = 0;  // the computer plays Black
    ClickSquare(*window, "e2");
    ClickSquare(*window, "e4");
    EXPECT_TRUE(ComputerThinking());
    EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "Идет оценка...");
    ASSERT_TRUE(RunEventsUntil([] { return !ComputerThinking(); }));

    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(How_Many_Steps, 2);
    EXPECT_EQ(BlackOrWhite, 1);
    const GameHistory game = ReadGameHistory();
    ASSERT_EQ(game.moves.size(), 2u);
    EXPECT_EQ(game.moves[0], (ChessMove{52, 36}));
    const std::vector<ChessMove> legal = LegalMoves(game.positions[1]);
    EXPECT_NE(std::ranges::find(legal, game.moves[1]), legal.end());
    EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "");
    // The game names the engine for the computer's side.
    const std::string black = CurrentGameAsPgn("").Tag("Black");
    EXPECT_TRUE(black.starts_with("Stockfish")) << black;
}

struct FaultCase {
    const char* what;
    std::vector<std::string> script;  // none: a program that does not exist
    const char* told;                 // part of the message
    bool timesOut = false;
};

TEST_F(ExternalOpponentTest, AFaultLeavesThePositionOrTheBuiltInEngineMovesInstead) {
    const FaultCase cases[] = {
        {"missing", {}, "не запускается"},
        {"crash", {"go crash"}, "аварийно завершил работу"},
        {"illegal move", {"go say bestmove e2e5"}, "невозможный ход «e2e5»"},
        {"hang", {"go hang"}, "не ответил за отведенное время", true},
    };
    for (const FaultCase& c : cases)
        for (const ui::Answer takeOver : {ui::AnswerNo, ui::AnswerYes}) {
            SCOPED_TRACE(std::string(c.what) + (takeOver == ui::AnswerYes ? ", built-in" : ""));
            StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
            if (c.script.empty())
                ProgramOpt.texts[ExternalEnginePath] = InFolder("no-such-engine");
            else
                UseScriptedEngine(c.script);
            // The question comes once the external search is over: nothing is computed then.
            user.AnswerMessage(takeOver, {}, [this] {
                EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "");
                EXPECT_EQ(window->ClientCursorAt(200, 200), 0);  // over the board
            });
            const std::size_t shown = user.Messages().size();
            const GameView before = GameView::Take();
            Computer = 1;
            BW = BlackOrWhite;
            StartComputerMove();
            if (c.timesOut) {
                ASSERT_TRUE(Receives("go movetime 1000"));
                timer_->Fire();
            }
            ASSERT_TRUE(RunEventsUntil([] { return !ComputerThinking(); }));
            ASSERT_EQ(user.Messages().size(), shown + 1);
            const std::string& told = user.Messages().back().text;
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
            EXPECT_NE(told.find("Сделать этот ход встроенным движком?"), std::string::npos);
            if (takeOver == ui::AnswerNo) {
                EXPECT_EQ(before.DifferencesTo(GameView::Take()), "");
            } else {
                EXPECT_EQ(How_Many_Steps, 1);
                EXPECT_EQ(BlackOrWhite, 0);
            }
            EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "");
        }
}

TEST_F(ExternalOpponentTest, ThePawnBecomesThePieceTheEngineNames) {
    StartFrom("r7/4P1k1/8/8/8/8/6K1/8 w - - 0 60");
    UseScriptedEngine({"go say bestmove e7e8n"});
    ComputerMoves();
    EXPECT_TRUE(user.Messages().empty());
    EXPECT_EQ(Chess_Board[SquareOf("e8")], 5);  // a white knight
    EXPECT_EQ(Chess_Board[SquareOf("e7")], 0);
}

TEST_F(ExternalOpponentTest, InAGameWithAClockTheEnginePlaysByIt) {
    TestClock clock;
    UseScriptedEngine({"go say bestmove d2d4"});
    StartGameClock({5, 3});
    LetGameClockRun();
    TestClock::Advance(4'000);
    ComputerMoves();
    EXPECT_EQ(Chess_Board[SquareOf("d4")], 1);
    EXPECT_TRUE(Receives("go wtime 296000 btime 300000 winc 3000 binc 3000"));
    EXPECT_EQ(ClockRemaining(1), 299'000) << "the increment after the engine's move";
}

TEST_F(ExternalOpponentTest, TheHintIsTheExternalEnginesMove) {
    UseScriptedEngine({"go say bestmove b1a3"});
    ui::test::SendCommand(*window, ID_HINT);
    ASSERT_TRUE(RunEventsUntil([] { return !ComputerThinking(); }));
    EXPECT_EQ(ShownHint(), SquareOf("b1") * 64 + SquareOf("a3"));
    EXPECT_EQ(How_Many_Steps, 0);
}

TEST_F(ExternalOpponentTest, AStoppedSearchsMoveIsNeverPlayed) {
    UseScriptedEngine({"go say info depth 1", "stop say bestmove e2e4"});
    const GameView before = GameView::Take();
    Computer = 1;
    BW = BlackOrWhite;
    StartComputerMove();
    ASSERT_TRUE(Receives("go movetime 1000"));
    EXPECT_EQ(StopComputerThinking(), ComputerQuestion::Move);
    ASSERT_TRUE(Receives("stop"));
    // The stopped search's move comes and goes; the next question waits for it, then searches.
    StartComputerMove();
    ASSERT_TRUE(Receives("go movetime 1000", 2));
    EXPECT_EQ(StopComputerThinking(), ComputerQuestion::Move);
    EXPECT_EQ(before.DifferencesTo(GameView::Take()), "");
    EXPECT_TRUE(user.Messages().empty());
}

TEST_F(ExternalOpponentTest, TheComputerThinksFromTheMomentItIsAskedWhenTheOpponentChanges) {
    UseScriptedEngine({"go say bestmove d2d4"});
    for (const bool external : {true, false}) {
        SCOPED_TRACE(external ? "to the external engine" : "to the built-in engine");
        StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        // The opponent playing now is the other one: the setting was changed since.
        if (external)
            SetOpponent(std::make_unique<EngineOpponent>());
        else
            SetOpponent(std::make_unique<ExternalOpponent>());
        ProgramOpt.numbers[PlayExternalEngine] = external ? 1 : 0;
        Computer = 1;
        BW = BlackOrWhite;
        StartComputerMove();
        EXPECT_TRUE(ComputerThinking());
        EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "Идет оценка...");
        ASSERT_TRUE(RunEventsUntil([] { return !ComputerThinking(); }));
        EXPECT_EQ(How_Many_Steps, 1);
        EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "");
    }
}

}  // namespace
