// SPDX-License-Identifier: GPL-3.0-or-later
// The clock of the game on the real main window, on a time source of the test's own: the side
// to move's clock runs and gains its increment, a fallen flag ends the game as a loss or a
// draw, the clock stands still in the program's dialogs, and a take-back gives the times of
// its position back while looking through the game does not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/ClockDrawing.h"
#include "engine/kestrune.h"
#include "exchange/ExchangeCommands.h"
#include "game/ComputerMove.h"
#include "game/GameClock.h"
#include "game/GameEndCause.h"
#include "game/NewGame.h"
#include "game/Review.h"
#include "platform/BackgroundWork.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "settings/ProgramOptions.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"
#include "tests/support/TestClock.h"

namespace {

using namespace tavlorex::test;

// Scripts play games by clicks, commands and dialog answers while TestClock::Advance moves time by
// exact milliseconds, so the remaining times can be compared to the millisecond. Reading
// ClockRemaining gives the current value without a tick, but a fallen flag ends the game only at
// the next TickClocks or attempted half-move. Both end in the result dialog, so its scripted
// answer has to be registered with the user before that call. Sides are numbered as in
// BlackOrWhite, which makes 1 - side the opponent, and RunningClockSide gives -1 when neither
// clock runs.
constexpr int White = 1, Black = 0;

// As a member, the time source is there before SetUp creates the window and is still there when
// TearDown destroys it.
class GameClockTest : public GameFixture {
protected:
    // One pixel, 4 right of and 4 below the clock's top-left corner, stands for the whole face, so
    // anything drawn on that spot changes what the colour checks see.
    ui::Colour FaceColour(int side) {
        const ui::Rect r = ClockRect(side);
        return ui::test::ClientPixel(*window, r.left + 4, r.top + 4);
    }

    TestClock clock;
};

TEST_F(GameClockTest, TheSideToMovesClockRunsAndGainsItsIncrementAndTheWindowShowsBoth) {
    // Measured before any clocks are on, this is the base for both height checks: one strip more
    // with clocks, exactly this again without them.
    const int height = window->WindowRect().Height();
    NewGameWith(5, 3);
    EXPECT_EQ(window->WindowRect().Height(), height + kClockStripHeight) << "room for the clocks";
    TestClock::Advance(4'000);
    ClickHalfMove("e2", "e4");
    TestClock::Advance(10'000);
    TickClocks();
    // White: 300 - 4 + 3 = 299 s. Black has spent 10 s and gets no increment yet, because that is
    // added only when its half-move is made.
    EXPECT_EQ(ClockRemaining(White), 299'000) << "4 s spent, 3 s added";
    EXPECT_EQ(ClockRemaining(Black), 290'000);
    EXPECT_EQ(RunningClockSide(), Black);
    EXPECT_EQ(FaceColour(Black), 0xFFFFFFu) << "the running clock is light";
    EXPECT_NE(FaceColour(White), 0xFFFFFFu);
    const ui::Rect black = ClockRect(Black), white = ClockRect(White);
    EXPECT_EQ(window->ClientToolTip(black.left + 10, black.top + 10),
              "Часы черных: осталось 4:50 (идут)");
    // The last pixel inside the rectangle still has the tip; just past the right edge the tip is
    // empty.
    EXPECT_EQ(window->ClientToolTip(white.right - 1, white.bottom - 1),
              "Часы белых: осталось 4:59");
    EXPECT_EQ(window->ClientToolTip(white.right + 1, white.top + 10), "");
    if (const char* dir = std::getenv("TAVLOREX_SCREENSHOTS"))
        ui::test::GrabClient(*window, std::string(dir) + "/clock-window.png");

    NewGameWith(0, 0);
    EXPECT_EQ(window->WindowRect().Height(), height) << "no clocks, no strip";
    EXPECT_FALSE(GameClock().On());
}

// The clock's warning sounds once as the running clock goes below ten seconds, for each side.
TEST_F(GameClockTest, AClockRunningLowSoundsOnceForEachSide) {
    NewGameWith(3, 0);
    // Counts over the sounds of the whole test, so the expected number grows: 1 after White's
    // warning, 2 after Black's.
    const auto lowWarnings = [&] {
        return std::count(user.SoundsPlayed().begin(), user.SoundsPlayed().end(),
                          ui::Sound::ClockLow);
    };
    // Three minutes are 180 s: 169 s spent leaves 11, then 9, then 8. The first tick must be
    // silent, the second crosses ten seconds, and the third is already below it.
    TestClock::Advance(169'000);
    TickClocks();
    EXPECT_EQ(lowWarnings(), 0) << "eleven seconds left";
    TestClock::Advance(2'000);
    TickClocks();
    EXPECT_EQ(lowWarnings(), 1) << "nine seconds left";
    TestClock::Advance(1'000);
    TickClocks();
    EXPECT_EQ(lowWarnings(), 1) << "told once";
    ClickHalfMove("e2", "e4");
    // Black starts from its own full 180 s, so 171 s leaves 9 and crosses the mark in a single
    // step.
    TestClock::Advance(171'000);
    TickClocks();
    EXPECT_EQ(lowWarnings(), 2) << "then Black's clock";
}

// A flag falls in the position; the summary must read `outcome`, and the game stays on the board.
struct FlagCase {
    // The side to move here is the one whose flag falls.
    const char* fen;
    EndCause cause;
    const char* outcome;
};

TEST_F(GameClockTest, AFallenFlagLosesUnlessTheOtherSideCannotMate) {
    // What counts is the material of the side that still has time. In the third case the knight
    // belongs to White, whose flag falls, and Black has a bare king, so it is a draw; a single
    // bishop or knight against the fallen flag also draws, while a rook or two knights win.
    const FlagCase cases[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", EndCause::TimeLost,
         "Белыми просрочено время на 1 ходу."},
        {"4k3/8/8/8/8/8/8/4K2R b - - 0 1", EndCause::TimeLost,
         "Черными просрочено время на 1 ходу."},
        {"4k3/8/8/8/8/8/8/1N2K3 w - - 0 1", EndCause::TimeDrawn,
         "Ничья: у белых истекло время на 1 ходу."},
        {"4k3/8/8/8/8/8/8/2B1K3 b - - 0 1", EndCause::TimeDrawn,
         "Ничья: у черных истекло время на 1 ходу."},
        {"1n2k3/8/8/8/8/8/8/4K3 w - - 0 1", EndCause::TimeDrawn,
         "Ничья: у белых истекло время на 1 ходу."},
        {"4k3/8/8/8/8/8/8/NN2K3 b - - 0 1", EndCause::TimeLost,
         "Черными просрочено время на 1 ходу."},  // two knights can mate
    };
    for (const FlagCase& c : cases) {
        StartFrom(c.fen);
        // The pass before left its cause here, and the check just before the flag falls expects
        // None.
        GameEndCause = EndCause::None;  // the game before stays on the board, ended
        StartGameClock({1, 0});
        LetGameClockRun();
        // Stops 1 ms short of the minute to pin the boundary: with 1 ms left the game goes on, at
        // exactly 0 the flag has fallen.
        TestClock::Advance(59'999);
        TickClocks();
        ASSERT_EQ(GameEndCause, EndCause::None) << c.fen;
        TestClock::Advance(1);
        user.RunDialog(IDD_GAME_RESULT, [&c](ui::test::DialogDriver& d) {
            EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(), c.outcome);
            d.Click(IDC_RESULT_REVIEW);
        });
        TickClocks();
        EXPECT_TRUE(user.AllStepsTaken()) << c.fen;
        EXPECT_EQ(GameEndCause, c.cause) << c.fen;
        EXPECT_EQ(RunningClockSide(), -1) << "the clock stops with the game";
        TestClock::Advance(5'000);
        // The turn is not handed over when a flag falls, so BlackOrWhite is still the side that
        // ran out. The 5 s since then are charged to nobody.
        EXPECT_EQ(ClockRemaining(BlackOrWhite), 0);
        EXPECT_EQ(ClockRemaining(1 - BlackOrWhite), 60'000);
    }
}

TEST_F(GameClockTest, AMoveAfterTheFlagFellIsNotMade) {
    NewGameWith(1, 0);
    ClickHalfMove("e2", "e3");  // Black's clock runs
    ClickHalfMove("e7", "e5");
    ClickHalfMove("d2", "d4");
    // Black has 60 s and no increment. No tick follows, so the click on the target square has to
    // discover the fallen flag itself.
    TestClock::Advance(61'000);  // before the next tick, Black makes a move
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) {
        EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(),
                  "Черными просрочено время на 2 ходу.");
        d.Click(IDC_RESULT_REVIEW);
    });
    ClickHalfMove("e5", "d4");
    EXPECT_TRUE(user.AllStepsTaken());
    // The capture on d4 would have been the fourth half-move. With three made, Black's lost turn
    // belongs to move 2, as the dialog says.
    EXPECT_EQ(How_Many_Steps, 3);
    EXPECT_EQ(GameEndCause, EndCause::TimeLost);
}

TEST_F(GameClockTest, TheClockStandsStillWhileTheProgramShowsADialogOrAMessage) {
    NewGameWith(5, 0);
    // The callback lets a minute pass while the question is open; cancelling keeps the game going.
    user.AnswerMessage(ui::AnswerCancel, "Вы действительно хотите сдаться?",
                       [] { TestClock::Advance(60'000); });
    ui::test::SendCommand(*window, IDC_RESIGN);
    user.RunDialog(IDD_SETTINGS, [](ui::test::DialogDriver& d) {
        TestClock::Advance(30'000);
        d.Click(IDCANCEL);
    });
    ui::test::SendCommand(*window, ID_SETTINGS);
    EXPECT_TRUE(user.AllStepsTaken());
    TickClocks();
    // If the 60 s and 30 s spent in the two windows were counted, 210 s would be left.
    EXPECT_EQ(ClockRemaining(White), 300'000);
    EXPECT_EQ(RunningClockSide(), White) << "and runs again when they close";
    TestClock::Advance(1'500);
    EXPECT_EQ(ClockRemaining(White), 298'500);
}

TEST_F(GameClockTest, ATakeBackRestoresTheTimesOfItsPositionAndReviewLeavesTheClockAlone) {
    // Set so that the take-back command below is allowed.
    Opt[AllowUndo] = 1;
    NewGameWith(5, 2);
    TestClock::Advance(5'000);
    ClickHalfMove("e2", "e4");  // White 297 s
    TestClock::Advance(8'000);
    ClickHalfMove("e7", "e5");  // Black 294 s
    TestClock::Advance(20'000);
    // Two steps back show the starting position, yet White's clock keeps running from the real
    // game: 297 - 20 = 277 s.
    ui::test::SendCommand(*window, ID_REVIEW_BACK);
    ui::test::SendCommand(*window, ID_REVIEW_BACK);
    TickClocks();
    EXPECT_EQ(RunningClockSide(), White) << "looking back does not touch the game's clock";
    EXPECT_EQ(ClockRemaining(White), 277'000);
    ui::test::SendCommand(*window, ID_REVIEW_LAST);
    ui::test::SendCommand(*window, IDC_TAKE_BACK);
    EXPECT_EQ(How_Many_Steps, 1);
    EXPECT_EQ(RunningClockSide(), Black);
    // Black is back at its time before e7-e5, without the 8 s spent or the 2 s gained. White's 20
    // s of thinking after that half-move are undone too.
    EXPECT_EQ(ClockRemaining(Black), 300'000);
    EXPECT_EQ(ClockRemaining(White), 297'000);
    TestClock::Advance(3'000);
    EXPECT_EQ(ClockRemaining(Black), 297'000);
    // Replaying the half-move taken back gives the times it had.
    ui::test::SendCommand(*window, ID_REVIEW_FORWARD);
    EXPECT_EQ(How_Many_Steps, 2);
    // The recorded 294 s replace the running value, so the 3 s Black spent after the take-back do
    // not count.
    EXPECT_EQ(ClockRemaining(Black), 294'000);
    EXPECT_EQ(RunningClockSide(), White);
}

TEST_F(GameClockTest, TheComputersClockRunsWhileItThinksAndItsFlagCanFallMeanwhile) {
    PlayComputer = 1;
    Opt[SearchDepth] = Deep_Look = 1;
    // Starting a game against the computer asks for the colour, so the answer is scripted before
    // NewGameWith.
    user.RunDialog(IDD_COLOR_CHOICE, [](ui::test::DialogDriver& d) { d.Click(IDOK); });
    NewGameWith(1, 2);
    ClickHalfMove("e2", "e4");
    ASSERT_TRUE(ui::test::BackgroundWorkPending()) << "the computer thinks";
    TestClock::Advance(5'000);
    ui::test::FinishBackgroundWork();
    EXPECT_EQ(How_Many_Steps, 2);
    EXPECT_EQ(ClockRemaining(Black), 57'000) << "5 s of thinking, 2 s added";
    EXPECT_EQ(RunningClockSide(), White);

    ClickHalfMove("d2", "d4");
    ASSERT_TRUE(ui::test::BackgroundWorkPending());
    // Uses up exactly what Black had left, 57 s, while the search is still pending.
    TestClock::Advance(57'000);
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) {
        EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(),
                  "Черными просрочено время на 2 ходу.");
        d.Click(IDC_RESULT_REVIEW);
    });
    TickClocks();
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_FALSE(ui::test::BackgroundWorkPending()) << "its search is taken back";
    // Would deliver a reply if the search were still queued; the count stays at three half-moves.
    ui::test::FinishBackgroundWork();
    EXPECT_EQ(How_Many_Steps, 3) << "and makes no move";
    EXPECT_EQ(GameEndCause, EndCause::TimeLost);
}

TEST_F(GameClockTest, TheComputersClockStandsWhileTheProgramWaitsForAClickToAskIt) {
    PlayComputer = 1;
    Opt[AllowUndo] = 1;
    Opt[SearchDepth] = Deep_Look = 1;
    user.RunDialog(IDD_COLOR_CHOICE, [](ui::test::DialogDriver& d) { d.Click(IDOK); });
    NewGameWith(1, 2);
    ClickHalfMove("e2", "e4");
    TestClock::Advance(5'000);
    ui::test::FinishBackgroundWork();
    ASSERT_EQ(How_Many_Steps, 2);
    ui::test::SendCommand(*window, IDC_TAKE_BACK);
    ASSERT_TRUE(ComputerToMove()) << "its half-move taken back, the computer is to move";
    ASSERT_FALSE(ComputerThinking());
    // Read rather than calculated: the test is about this value standing still, and then falling
    // by the time the computer thinks.
    const std::int64_t left = ClockRemaining(Black);
    TestClock::Advance(30'000);
    TickClocks();
    EXPECT_EQ(RunningClockSide(), -1) << "nobody thinks: no clock runs";
    EXPECT_EQ(ClockRemaining(Black), left);
    // A click asks it, and its time runs from then on.
    ui::test::ClickAt(*window, 100, 100);
    ASSERT_TRUE(ComputerThinking());
    EXPECT_EQ(RunningClockSide(), Black);
    TestClock::Advance(4'000);
    EXPECT_EQ(ClockRemaining(Black), left - 4'000);
    // Lets the search end before TearDown destroys the window.
    ui::test::FinishBackgroundWork();
}

TEST_F(GameClockTest, TheTutorialHidesTheClocksAndTheGameComesBackWithItsTimes) {
    Opt[SaveGameBeforeTutorial] = 1;
    NewGameWith(5, 0);
    const ui::Rect game = window->WindowRect();
    TestClock::Advance(10'000);
    ClickHalfMove("e2", "e4");
    TestClock::Advance(3'000);
    ui::test::SendCommand(*window, ID_TUTORIAL);
    ASSERT_EQ(GameMode, GameModeTutorial);
    EXPECT_EQ(window->WindowRect().Height(), window->LayoutRects[1].Height()) << "no strip";
    // The strip's top rows lie above the course's texts.
    const ui::Rect clock = ClockRect(White);
    EXPECT_EQ(ui::test::ClientPixel(*window, clock.left + 4, clock.top + 1), 0xBFBFBFu)
        << "nor the clocks";
    // If this ran on Black's clock, 197 s would be left after the return instead of 297.
    TestClock::Advance(100'000);
    TickClocks();
    ui::test::SendCommand(*window, IDC_LEAVE_TUTORIAL);
    ASSERT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(window->WindowRect().Height(), game.Height());
    EXPECT_EQ(How_Many_Steps, 1);
    EXPECT_EQ(ClockRemaining(White), 290'000);
    EXPECT_EQ(ClockRemaining(Black), 297'000) << "as the game was saved on entering";
    EXPECT_EQ(RunningClockSide(), Black);
}

TEST_F(GameClockTest, AnImportedGameHasTheClockOfItsLastPosition) {
    // Set directly, since NewGameWith would also start a game; the import takes its time control
    // from these settings.
    ProgramOpt.numbers[ClockMinutes] = 3;
    ProgramOpt.numbers[ClockIncrement] = 2;
    const std::string path = InFolder("one.pgn");
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // import reads it.
    std::ofstream(path, std::ios::binary) << "1. e4 e5 2. Nf3 *\n";
    ImportPgnFile(path);
    EXPECT_EQ(How_Many_Steps, 3);
    EXPECT_EQ(GameClock().Control(), (TimeControl{3, 2}));
    EXPECT_EQ(RunningClockSide(), Black);
    TestClock::Advance(1'000);
    EXPECT_EQ(ClockRemaining(Black), 179'000);
    // Increments are not added for imported half-moves: White made two, which would otherwise give
    // 184 s.
    EXPECT_EQ(ClockRemaining(White), 180'000);
}

}  // namespace
