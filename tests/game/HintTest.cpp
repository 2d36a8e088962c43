// SPDX-License-Identifier: GPL-3.0-or-later
// "Подсказка" on the real window: the hinted move is the one the computer then plays, the board
// shows it with the start- and target-square frames, nothing of the game or the engine changes,
// and the command is refused wherever taking a move back is not allowed.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/BoardDrawing.h"
#include "engine/kestrune.h"
#include "game/BoardOrientation.h"
#include "game/ComputerMove.h"
#include "game/GameState.h"
#include "game/Hint.h"
#include "platform/BackgroundWork.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"
#include "window/BoardColours.h"

namespace {

using namespace tavlorex::test;

// Everything the snapshot holds, the generators' scratch included.
std::string AllDifferences(const EngineSnapshot& a, const EngineSnapshot& b) {
    std::string d = ProgramStateDifferences(a, b);
    if (a.targets != b.targets) d += "Array_Move_Figure ";
    if (a.fight != b.fight) d += "Fight ";
    if (a.howManyCheckingFields != b.howManyCheckingFields) d += "How_Many_Checking_Fields ";
    return d;
}

class HintTest : public GameFixture {
protected:
    void TearDown() override {
        HolidayToday = savedHoliday_;
        GameFixture::TearDown();
    }
    // Whether the cell of `square` is framed in the colour of setting `colourOption`.
    bool Framed(int square, int colourOption) const {
        const ui::Rect r = CellRect(CellOfSquare(square));
        return window->BoardSurface->PixelAt(r.left, (r.top + r.bottom) / 2) ==
               BoardColours[Opt[colourOption]];
    }

private:
    int savedHoliday_ = HolidayToday;
};

struct PositionCase {
    const char* name;
    const char* fen;
    int depth;
};

class HintPositions : public HintTest, public testing::WithParamInterface<PositionCase> {};

TEST_P(HintPositions, TheHintIsTheComputersMoveAndChangesNothing) {
    const PositionCase& c = GetParam();
    StartFrom(c.fen);
    Opt[SearchDepth] = Deep_Look = c.depth;
    // Leftovers of an earlier search that a hint must not disturb.
    GDT = 64;
    Determin = 12 * 64 + 28;
    DrawBoard();
    ASSERT_TRUE(window->IsMenuItemEnabled(ID_HINT));
    const GameView before = GameView::Take();

    ui::test::SendCommand(*window, ID_HINT);
    ui::test::FinishBackgroundWork();

    const GameView after = GameView::Take();
    EXPECT_EQ(AllDifferences(before.engine, after.engine), "");
    EXPECT_EQ(before.moveList, after.moveList);
    const int hint = ShownHint();
    ASSERT_GE(hint, 0);
    const int from = hint / 64, to = hint % 64;
    EXPECT_TRUE(Framed(from, StartSquareColour));
    EXPECT_TRUE(Framed(to, TargetSquareColour));

    // The computer, to move in the same position, plays exactly that move.
    const int piece = Chess_Board[from];
    Computer = 1;
    BW = BlackOrWhite;
    StartComputerMove();
    ui::test::FinishBackgroundWork();
    EXPECT_EQ(How_Many_Steps, before.engine.howManySteps + 1);
    EXPECT_EQ(Chess_Board[from], 0);
    EXPECT_EQ(Chess_Board[to], piece);
    // The hint belonged to the position before that move.
    EXPECT_EQ(ShownHint(), -1);
    EXPECT_FALSE(Framed(from, StartSquareColour));
}

INSTANTIATE_TEST_SUITE_P(
    Positions, HintPositions,
    testing::Values(PositionCase{"Start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
                                 2},
                    PositionCase{"BlackToMove",
                                 "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq -", 3},
                    PositionCase{"FreeQueen", "4k3/8/8/3q4/8/8/3R4/4K3 w - -", 2},
                    PositionCase{"EnPassantOffered", "4k3/8/8/3pP3/8/8/8/4K3 w - d6", 2}),
    [](const testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

struct RuleCase {
    const char* name;
    int computer, allowUndo, onlyOnHolidays, holiday, selecting;
    bool allowed;
};

class HintRules : public HintTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(HintRules, TheHintFollowsTheTakeBackRule) {
    const RuleCase& c = GetParam();
    StartFrom("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -");
    Computer = c.computer;
    BW = 1;  // against the computer it plays White; Black is to move
    Opt[AllowUndo] = c.allowUndo;
    Opt[UndoOnlyOnHolidays] = c.onlyOnHolidays;
    HolidayToday = c.holiday;
    NumbHfStep = c.selecting;
    DrawBoard();
    EXPECT_EQ(window->IsMenuItemEnabled(ID_HINT), c.allowed);
    const GameView before = GameView::Take();

    ui::test::SendCommand(*window, ID_HINT);
    ui::test::FinishBackgroundWork();

    EXPECT_EQ(AllDifferences(before.engine, GameView::Take().engine), "");
    EXPECT_EQ(ShownHint() >= 0, c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, HintRules,
    testing::Values(RuleCase{"ComputerUndoAllowed", 1, 1, 0, 0, 0, true},
                    RuleCase{"ComputerUndoForbidden", 1, 0, 0, 0, 0, false},
                    RuleCase{"ComputerOnlyOnHolidaysWorkday", 1, 1, 1, 0, 0, false},
                    RuleCase{"ComputerOnlyOnHolidaysHoliday", 1, 1, 1, 1, 0, true},
                    RuleCase{"TwoPeopleUndoForbidden", 0, 0, 0, 0, 0, true},
                    RuleCase{"TwoPeopleWorkday", 0, 1, 1, 0, 0, true},
                    RuleCase{"PieceSelected", 0, 1, 0, 0, 1, false}),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

TEST_F(HintTest, RefusedOnTheComputersTurnAndAfterTheGame) {
    StartFrom("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -");
    Computer = 1;
    BW = 1;  // the computer is to move
    EXPECT_FALSE(HintAllowed());
    Computer = 0;
    StartFrom("7k/6Q1/6K1/8/8/8/8/8 b - -");
    Check = 3;  // Black is mated, as the end-of-game test records it
    EXPECT_FALSE(HintAllowed());
    ui::test::SendCommand(*window, ID_HINT);
    EXPECT_EQ(ShownHint(), -1);
}

TEST_F(HintTest, TheF9KeyAsksForAHint) {
    StartFrom("4k3/8/8/3q4/8/8/3R4/4K3 w - -");
    DrawBoard();
    ui::test::PressKey(*window, res::KeyF9);
    ui::test::FinishBackgroundWork();
    EXPECT_EQ(ShownHint(), SquareOf("d2") * 64 + SquareOf("d5"));
}

}  // namespace
