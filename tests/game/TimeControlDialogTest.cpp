// SPDX-License-Identifier: GPL-3.0-or-later
// The question of the time control at "Новая игра", when the settings ask for it.
#include <gtest/gtest.h>

#include "engine/kestrune.h"
#include "game/GameClock.h"
#include "game/GameEndCause.h"
#include "res/resource.h"
#include "settings/ProgramOptions.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestClock.h"

namespace {

using namespace tavlorex::test;

class TimeControlDialogTest : public GameFixture {
protected:
    TestClock clock;
};

TEST_F(TimeControlDialogTest, NewGameAsksForTheClockOnlyWhenTheSettingsSaySo) {
    ui::test::SendCommand(*window, ID_NEW_GAME);
    EXPECT_TRUE(user.DialogsRun().empty()) << "by default it does not ask";

    ProgramOpt.numbers[AskTimeControl] = 1;
    user.RunDialog(IDD_TIME_CONTROL, [](ui::test::DialogDriver& d) {
        EXPECT_EQ(d.dialog().GetComboBox(IDC_CLOCK_PRESET).GetCurSel(), 0);
        EXPECT_EQ(d.dialog().GetButton(IDC_CLOCK_ASK).GetCheck(), 1);
        d.Select(IDC_CLOCK_PRESET, 3);  // 10+5
        d.Click(IDOK);
    });
    ui::test::SendCommand(*window, ID_NEW_GAME);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(GameClock().Control(), (TimeControl{10, 5}));
    EXPECT_EQ(ClockRemaining(1), 600'000);
    EXPECT_EQ(ProgramOpt.numbers[ClockMinutes], 10) << "the next games get it too";

    // Cancel: the game on the board goes on, and the settings are as they were.
    ClickHalfMove("e2", "e4");
    user.RunDialog(IDD_TIME_CONTROL, [](ui::test::DialogDriver& d) {
        d.SetText(IDC_CLOCK_MINUTES, "45");
        d.Click(IDC_CLOCK_ASK);
        d.Click(IDCANCEL);
    });
    ui::test::SendCommand(*window, ID_NEW_GAME);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(How_Many_Steps, 1);
    EXPECT_EQ(ProgramOpt.numbers[ClockMinutes], 10);
    EXPECT_EQ(ProgramOpt.numbers[AskTimeControl], 1);
}

// "Начать новую игру" of a game's summary is a new game too: the question comes first, and its
// Cancel keeps the finished game on the board.
TEST_F(TimeControlDialogTest, TheSummarysNewGameAsksForTheClockToo) {
    ProgramOpt.numbers[AskTimeControl] = 1;
    const auto resignAndStartNew = [this](int timeControlButton) {
        user.AnswerMessage(ui::AnswerOk, "Вы действительно хотите сдаться?")
            .RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDOK); })
            .RunDialog(IDD_TIME_CONTROL, [timeControlButton](ui::test::DialogDriver& d) {
                d.Select(IDC_CLOCK_PRESET, 3);  // 10+5
                d.Click(timeControlButton);
            });
        ui::test::SendCommand(*window, IDC_RESIGN);
        EXPECT_TRUE(user.AllStepsTaken());
    };
    resignAndStartNew(IDOK);
    EXPECT_FALSE(GameIsOver());
    EXPECT_EQ(GameClock().Control(), (TimeControl{10, 5}));
    EXPECT_EQ(ClockRemaining(1), 600'000);

    ProgramOpt.numbers[ClockMinutes] = 3;
    resignAndStartNew(IDCANCEL);
    EXPECT_TRUE(GameIsOver()) << "the finished game stays";
    EXPECT_EQ(ProgramOpt.numbers[ClockMinutes], 3);
}

}  // namespace
