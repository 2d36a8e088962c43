// SPDX-License-Identifier: GPL-3.0-or-later
// The chess clock as pure logic: charging the running side, the increment, the flag, the times
// of earlier positions, and the face it shows.
#include <gtest/gtest.h>

#include "game/ChessClock.h"
#include "game/GameClock.h"

namespace {

// Drives ChessClock with made-up times in milliseconds, so no test waits or depends on the real
// clock. Start takes minutes and an increment in seconds, the side to move and the step number,
// and leaves the clock stopped until SetRunning. MoveMade then charges the mover, adds the
// increment, passes the turn and stores the times that GoToStep can bring back.
constexpr int White = 1, Black = 0;

TEST(ChessClockTest, TheMoverIsChargedAndGainsItsIncrementThenTheOtherSideRuns) {
    ChessClock clock;
    clock.Start({5, 3}, White, 0);
    EXPECT_FALSE(clock.Running()) << "the clock waits for Run";
    clock.SetRunning(true, 1'000);
    EXPECT_EQ(clock.Remaining(White, 5'000), 296'000);
    EXPECT_EQ(clock.Remaining(Black, 5'000), 300'000);
    clock.MoveMade(5'000);
    EXPECT_EQ(clock.SideToMove(), Black);
    EXPECT_EQ(clock.Step(), 1);
    EXPECT_EQ(clock.Remaining(White, 9'000), 299'000) << "4 s spent, 3 s added";
    EXPECT_EQ(clock.Remaining(Black, 9'000), 296'000);
    clock.MoveMade(9'000);
    // Black has 300 - 4 + 3 = 299 s and no longer runs, while White has been running since 9'000
    // and is down to 299 - 11 = 288 s.
    EXPECT_EQ(clock.Remaining(Black, 20'000), 299'000);
    EXPECT_EQ(clock.Remaining(White, 20'000), 288'000);
}

TEST(ChessClockTest, AStoppedClockLosesNoTime) {
    ChessClock clock;
    clock.Start({1, 0}, Black, 7);
    clock.SetRunning(true, 0);
    clock.SetRunning(false, 10'000);
    EXPECT_EQ(clock.Remaining(Black, 50'000), 50'000);
    clock.SetRunning(true, 50'000);
    clock.SetRunning(true, 60'000);  // already running: the mark stays
    // Counted from 50'000, Black has used 20 of its 50 s. Had the second call moved the mark to
    // 60'000, 40 s would be left.
    EXPECT_EQ(clock.Remaining(Black, 70'000), 30'000);
    // A move while stopped charges nothing and the next side's clock stays stopped.
    clock.SetRunning(false, 70'000);
    clock.MoveMade(90'000);
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.Remaining(Black, 90'000), 30'000);
}

TEST(ChessClockTest, TheFlagFallsAtZeroAndTheTimeNeverGoesBelow) {
    ChessClock clock;
    clock.Start({1, 0}, White, 0);
    clock.SetRunning(true, 0);
    EXPECT_FALSE(clock.Flagged(59'999));
    EXPECT_TRUE(clock.Flagged(60'000));
    EXPECT_EQ(clock.Remaining(White, 90'000), 0);
    // Nothing is latched: the answer follows from the time passed in, and at 30'000 White still
    // has 30 s.
    EXPECT_FALSE(clock.Flagged(30'000)) << "the other side's time is not the one to move";
}

TEST(ChessClockTest, GoingBackToAPositionGivesItsTimesAndANewMoveForgetsTheLaterOnes) {
    ChessClock clock;
    clock.Start({3, 2}, White, 0);
    clock.SetRunning(true, 0);
    clock.MoveMade(10'000);  // White 172 s, Black to move
    clock.MoveMade(30'000);  // Black 162 s, White to move
    clock.MoveMade(31'000);  // White 173 s
    // Step 1 is the position after White's first move, when Black had not yet used any of its 180
    // s. The running clock counts on from the time given here.
    ASSERT_TRUE(clock.GoToStep(1, 100'000));
    EXPECT_EQ(clock.SideToMove(), Black);
    EXPECT_EQ(clock.Remaining(Black, 100'000), 180'000);
    EXPECT_EQ(clock.Remaining(White, 100'000), 172'000);
    EXPECT_EQ(clock.Remaining(Black, 105'000), 175'000) << "it runs on from there";
    ASSERT_TRUE(clock.GoToStep(3, 105'000)) << "the later positions are kept until a move";
    EXPECT_EQ(clock.Remaining(White, 105'000), 173'000);
    ASSERT_TRUE(clock.GoToStep(1, 105'000));
    // Moving from step 1 writes a new step 2 and drops the old steps 2 and 3, so step 3 can no
    // longer be reached.
    clock.MoveMade(106'000);
    EXPECT_EQ(clock.Step(), 2);
    EXPECT_FALSE(clock.GoToStep(3, 106'000));
    EXPECT_FALSE(clock.GoToStep(-1, 106'000));
}

TEST(ChessClockTest, WithoutAControlTheClockNeverRuns) {
    ChessClock clock;
    clock.Start({}, White, 0);
    clock.SetRunning(true, 0);
    EXPECT_FALSE(clock.Running());
    EXPECT_FALSE(clock.Flagged(1'000'000));
    clock.MoveMade(5);
    EXPECT_EQ(clock.SideToMove(), Black);
    // The turn still passes without a control, but even the starting step cannot be restored.
    EXPECT_FALSE(clock.GoToStep(0, 6));
}

TEST(ChessClockTest, TheFaceShowsMinutesAndSecondsAndTenthsUnderTenSeconds) {
    struct Case {
        std::int64_t ms;
        const char* face;
    };
    // Digits are cut, not rounded: 299'999 shows 4:59 and 1'050 shows 0:01.0. Tenths appear only
    // below 10'000, and a negative time shows as zero.
    for (const Case& c :
         {Case{3'600'000, "60:00"}, Case{300'000, "5:00"}, Case{299'999, "4:59"},
          Case{61'000, "1:01"}, Case{10'000, "0:10"}, Case{9'999, "0:09.9"}, Case{1'050, "0:01.0"},
          Case{99, "0:00.0"}, Case{0, "0:00.0"}, Case{-5, "0:00.0"}})
        EXPECT_EQ(ClockFace(c.ms), c.face) << c.ms;
}

}  // namespace
