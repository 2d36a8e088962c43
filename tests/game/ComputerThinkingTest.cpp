// SPDX-License-Identifier: GPL-3.0-or-later
// The computer thinks off the window thread, on the real window: its search is held until the
// test lets it go, and meanwhile the window paints, shows that it thinks and takes no game
// input; leaving the game or entering the tutorial takes the search back as if it had never
// started; the reply is the one the search gives at once.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <string>
#include <vector>

#include "app/BoardDrawing.h"
#include "engine/kestrune.h"
#include "game/ComputerMove.h"
#include "game/EngineOpponent.h"
#include "game/GameState.h"
#include "game/Hint.h"
#include "game/Opponent.h"
#include "platform/BackgroundWork.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"

namespace {

using namespace tavlorex::test;

// Black, the computer, to move after 1. e4.
constexpr const char* kComputerToMove = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -";

// The built-in engine whose search waits until the test opens the gate; taking the question
// back opens it too, so that the search can see that it was stopped.
struct Gate {
    std::latch latch{1};
    std::atomic<bool> open{false};
};

class HeldEngine : public EngineOpponent {
public:
    HeldEngine() : HeldEngine(std::make_shared<Gate>()) {}
    ~HeldEngine() override { Open(); }
    void Cancel() override {
        Open();
        EngineOpponent::Cancel();
    }
    void Open() {
        if (!gate_->open.exchange(true)) gate_->latch.count_down();
    }

private:
    explicit HeldEngine(std::shared_ptr<Gate> gate)
        : EngineOpponent([gate] {
              gate->latch.wait();
              RunSearch();
          }),
          gate_(std::move(gate)) {}

    std::shared_ptr<Gate> gate_;
};

class ComputerThinkingTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto held = std::make_unique<HeldEngine>();
        engine_ = held.get();
        SetOpponent(std::move(held));
        Opt[SearchDepth] = Deep_Look = 3;
    }
    void TearDown() override {
        GameFixture::TearDown();
        SetOpponent(std::make_unique<EngineOpponent>());
    }

    // The computer plays Black and is to move; nothing is unsaved.
    void ComputerToMove() {
        StartFrom(kComputerToMove);
        Computer = 1;
        BW = 0;
        SavedSteps = How_Many_Steps;
        DrawBoard();
    }
    // Any click on the window starts the computer's move.
    void StartThinking() {
        ui::test::ClickAt(*window, 500, 10);
        ASSERT_TRUE(ComputerThinking());
    }
    void LetTheSearchGo() { engine_->Open(); }

    // A column of pixels through the top left square of the window as it paints now.
    std::vector<ui::Colour> TopLeftSquare() {
        std::vector<ui::Colour> column;
        for (int y = 42; y < 78; ++y) column.push_back(ui::test::ClientPixel(*window, 60, y));
        return column;
    }

    HeldEngine* engine_ = nullptr;
};

TEST_F(ComputerThinkingTest, TheWindowPaintsAndTakesNoGameInputWhileTheComputerThinks) {
    ComputerToMove();
    // The reply the search gives at once, and what it leaves behind.
    const EngineSnapshot start = EngineSnapshot::Take();
    GDT = 9999;
    SuperIntellect();
    const EngineSnapshot searched = EngineSnapshot::Take();
    start.Restore();
    // What waits for the computer is grey while it thinks; what does not change the game is not.
    const std::vector<int> waiting = {IDC_RESIGN, ID_SETTINGS, ID_SAVE_GAME, ID_PASTE_FEN,
                                      ID_EXPORT_PGN};
    const std::vector<int> usable = {ID_NEW_GAME, ID_TURN_BOARD, ID_HELP_CONTENTS, ID_EXIT};
    for (int command : waiting) ASSERT_TRUE(window->IsMenuItemEnabled(command)) << command;

    StartThinking();
    const GameView thinking = GameView::Take();
    EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "Идет оценка...");
    EXPECT_EQ(window->ClientCursorAt(200, 200), IDCUR_WAIT);  // over the board
    EXPECT_EQ(window->ClientCursorAt(500, 200), 0);           // beside it
    for (int command : waiting) EXPECT_FALSE(window->IsMenuItemEnabled(command)) << command;
    for (int command : usable) EXPECT_TRUE(window->IsMenuItemEnabled(command)) << command;
    EXPECT_FALSE(window->GetButton(IDC_RESIGN).IsEnabled());

    // The board, the keys and the game commands do nothing (a dialog would fail the test).
    ui::test::ClickAt(*window, 65, 105);  // the pawn on a7
    ui::test::PressKey(*window, res::KeyF9);
    for (int command : {IDC_RESIGN, IDC_DRAW, ID_SETTINGS, ID_SETUP_POSITION, ID_HINT})
        ui::test::SendCommand(*window, command);
    EXPECT_EQ(thinking.DifferencesTo(GameView::Take()), "");
    EXPECT_TRUE(ComputerThinking());

    // The window moves and paints what changes, here the board turned round.
    const std::vector<ui::Colour> before = TopLeftSquare();
    window->MoveWindow(30, 40, window->WindowRect().Width(), window->WindowRect().Height());
    ui::test::SendCommand(*window, ID_TURN_BOARD);
    EXPECT_NE(TopLeftSquare(), before);
    ui::test::SendCommand(*window, ID_TURN_BOARD);
    EXPECT_EQ(TopLeftSquare(), before);
    EXPECT_TRUE(ComputerThinking());
    // Drawn again while it thinks, the board keeps them grey.
    for (int command : waiting) EXPECT_FALSE(window->IsMenuItemEnabled(command)) << command;

    LetTheSearchGo();
    ui::test::FinishBackgroundWork();
    EXPECT_FALSE(ComputerThinking());
    const int move = searched.determin;
    EXPECT_EQ(Determin, move);
    EXPECT_EQ(GDT, searched.gdt);
    EXPECT_EQ(How_Positions, searched.howPositions);
    EXPECT_EQ(How_Many_Steps, start.howManySteps + 1);
    EXPECT_EQ(Chess_Board[move % 64], start.board[move / 64]);
    EXPECT_EQ(Chess_Board[move / 64], 0);
    EXPECT_EQ(BlackOrWhite, 1);
    EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "");
    EXPECT_EQ(window->ClientCursorAt(200, 200), 0);
    for (int command : waiting) EXPECT_TRUE(window->IsMenuItemEnabled(command)) << command;
    EXPECT_TRUE(window->GetButton(IDC_RESIGN).IsEnabled());
}

struct LeaveCase {
    const char* name;
    int command;
    // The scripted answers the command asks for.
    void (*script)(ui::test::ScriptedUser&);
};

class LeavingWhileThinking : public ComputerThinkingTest,
                             public testing::WithParamInterface<LeaveCase> {
protected:
    // The command in a fresh window, with the computer to move; `think` has it thinking first.
    GameView Run(bool think) {
        GameMode = GameModeOrdinary;  // out of the tutorial the last run entered
        window = std::make_unique<CChessDlg>();
        window->Create();
        ComputerToMove();
        if (think) StartThinking();
        GetParam().script(user);
        ui::test::SendCommand(*window, GetParam().command);
        EXPECT_FALSE(ComputerThinking());
        // No answer comes later either.
        EXPECT_FALSE(ui::test::BackgroundWorkPending());
        ui::test::FinishBackgroundWork();
        const GameView after = GameView::Take();
        window.reset();
        return after;
    }
};

TEST_P(LeavingWhileThinking, LeavesTheStateAsIfTheComputerHadNotBeenThinking) {
    const GameView without = Run(false);
    const GameView with = Run(true);
    EXPECT_EQ(ProgramStateDifferences(without.engine, with.engine), "");
    EXPECT_EQ(without.moveList, with.moveList);
    EXPECT_TRUE(user.AllStepsTaken());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LeavingWhileThinking,
    testing::Values(LeaveCase{"NewGame", ID_NEW_GAME, [](ui::test::ScriptedUser&) {}},
                    LeaveCase{"LoadGame", ID_LOAD_GAME,
                              [](ui::test::ScriptedUser& u) { u.AnswerOpenFile(std::nullopt); }},
                    LeaveCase{"Tutorial", ID_TUTORIAL, [](ui::test::ScriptedUser&) {}},
                    LeaveCase{"Exit", ID_EXIT, [](ui::test::ScriptedUser&) {}}),
    [](const testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(ComputerThinkingTest, ALeaveTheUserCancelsLetsTheComputerThinkOn) {
    StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    Computer = 1;
    BW = 0;
    PlayHalfMove("e2", "e4");  // unsaved: leaving asks
    DrawBoard();
    StartThinking();
    const GameView thinking = GameView::Take();
    for (int command : {ID_NEW_GAME, ID_EXIT}) {
        user.AnswerMessage(ui::AnswerCancel, "Позиция на доске не сохранена.Сохранить позицию?");
        ui::test::SendCommand(*window, command);
        EXPECT_EQ(thinking.DifferencesTo(GameView::Take()), "");
        EXPECT_TRUE(ComputerThinking());
        EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "Идет оценка...");
    }
    ui::test::FinishBackgroundWork();
    EXPECT_FALSE(ComputerThinking());
    EXPECT_EQ(How_Many_Steps, 2);
    EXPECT_EQ(BlackOrWhite, 1);
}

TEST_F(ComputerThinkingTest, WhileAHintIsSearchedTheBoardTakesNoInputEither) {
    StartFrom(kComputerToMove);  // two people: a hint is always allowed
    DrawBoard();
    const GameView before = GameView::Take();
    ui::test::SendCommand(*window, ID_HINT);
    ASSERT_TRUE(ComputerThinking());
    EXPECT_FALSE(window->IsMenuItemEnabled(ID_HINT));
    EXPECT_EQ(window->ClientCursorAt(200, 200), IDCUR_WAIT);
    ui::test::ClickAt(*window, 65, 105);  // the pawn on a7 is not selected
    EXPECT_EQ(NumbHfStep, 0);
    LetTheSearchGo();
    ui::test::FinishBackgroundWork();
    EXPECT_FALSE(ComputerThinking());
    EXPECT_GE(ShownHint(), 0);
    EXPECT_EQ(ProgramStateDifferences(before.engine, EngineSnapshot::Take()), "");
}

}  // namespace
