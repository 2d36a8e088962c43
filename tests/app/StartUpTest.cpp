// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window against a temporary working folder, and the data files that
// cannot be opened.
#include "tests/app/MainWindowFixture.h"

#include "app/Layout.h"
#include "res/resource.h"

namespace {

// Runs the main window's start-up and new-game path with scripted message boxes, then checks what
// the window and the global game state hold. The tests queue the expected messages and answers
// first and call Start or send the menu command after that, since the boxes come up inside those
// calls. A Retry answer may carry a callback that puts the missing file back, so that the next
// attempt finds it. Cancel ends the process, so those cases run as death tests.
std::string MissingFileText(const std::string& name) {
    return "Файл " + name + " не существует или занят другим приложением.";
}

TEST_F(MainWindowTest, StartUpReadsTheHolidaysAfterTheWindowIsSetUpAndThenStartsAGame) {
    RemoveFile("holidays.chs");
    RemoveFile("source.chs");
    user->AnswerMessage(ui::AnswerRetry, MissingFileText("holidays.chs"),
                        [this] {
                            // By now the records, the layout and the window's place are made, no game yet.
                            EXPECT_EQ(StepRecords.size(), 250u);
                            EXPECT_FALSE(dlg->GetControl(IDC_LEAVE_TUTORIAL).IsVisible());
                            EXPECT_TRUE(dlg->GetControl(IDC_TAKE_BACK).IsVisible());
                            EXPECT_EQ(dlg->WindowRect().Width(), 540);
                            EXPECT_EQ(dlg->WindowRect().Height(), 450);
                            // The bare name belongs to a window without a game; once Start is over
                            // the title has gained " - position".
                            EXPECT_EQ(dlg->Title(), "Tavlorex");
                            RestoreFile("holidays.chs");
                        })
        .AnswerMessage(ui::AnswerRetry, MissingFileText("source.chs"),
                       [this] { RestoreFile("source.chs"); });
    // The date has to be fixed before Start, because the holidays are read during start-up and
    // HolidayToday is compared afterwards.
    ui::SetTodayForTests(ui::Date{20, 7, 2025});
    Start();
    // Stops the test on a wrong count, because the loop below would pass without checking anything
    // if the list were empty.
    ASSERT_EQ(user->Messages().size(), 2u);
    for (const auto& m : user->Messages()) {
        EXPECT_EQ(m.title, "Ошибка открытия файла");
        EXPECT_EQ(m.buttons, ui::Buttons::RetryCancel);
        EXPECT_EQ(m.icon, ui::Icon::Error);
    }
    EXPECT_EQ(HolidayToday, 1);
    EXPECT_EQ(dlg->Title(), "Tavlorex - position");
    // Squares count from a8 = 0 along the rows to h1 = 63, so 4 is e8 with the black king (12) and
    // 60 is e1 with the white king (11).
    EXPECT_EQ(Chess_Board[4], 12);
    EXPECT_EQ(Chess_Board[60], 11);
    EXPECT_EQ(BlackOrWhite, 1);
    EXPECT_EQ(Computer, 0);
    EXPECT_TRUE(dlg->IsMenuItemChecked(ID_PLAY_HUMAN));
    EXPECT_EQ(dlg->GetEdit(IDC_SIDE_TO_MOVE).Text(), "Ход белых");
    EXPECT_FALSE(dlg->GetControl(IDC_STATUS).IsVisible());
}

TEST_F(MainWindowTest, RetryAsksAgainWhileTheFileIsMissing) {
    RemoveFile("holidays.chs");
    // The first Retry puts nothing back, so the same question must come again; the second restores
    // the file and start-up goes on.
    user->AnswerMessage(ui::AnswerRetry, MissingFileText("holidays.chs"))
        .AnswerMessage(ui::AnswerRetry, MissingFileText("holidays.chs"),
                       [this] { RestoreFile("holidays.chs"); });
    Start();
    EXPECT_EQ(user->Messages().size(), 2u);
    EXPECT_EQ(dlg->Title(), "Tavlorex - position");
}

// Cancel in the message ends the program at once with exit code 1, at start-up as in a game.
TEST_F(MainWindowTest, CancelAtStartUpEndsTheProgramWithCode1) {
    // The threadsafe style runs the test again in a fresh child process, so the exit does not take
    // the test runner with it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            RemoveFile("holidays.chs");
            user->AnswerMessage(ui::AnswerCancel, MissingFileText("holidays.chs"));
            Start();
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(MainWindowTest, CancelInTheMiddleOfAGameEndsTheProgramWithCode1) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Start();
            How_Many_Steps = SavedSteps = 2;  // a saved game in progress: no save question
            RemoveFile("source.chs");
            user->AnswerMessage(ui::AnswerCancel, MissingFileText("source.chs"));
            ui::test::SendCommand(*dlg, ID_NEW_GAME);
        },
        ::testing::ExitedWithCode(1), "");
}

TEST_F(MainWindowTest, TheLayoutsShowTheirControlsAndSizeTheWindow) {
    Opt[10] = 0;
    Start();
    SetLayout(TutorialLayout);
    PlaceWindow(TutorialLayout);
    for (int id :
         {IDC_PREV_LESSON, IDC_NEXT_LESSON, IDC_PREV_DIAGRAM, IDC_NEXT_DIAGRAM, IDC_LEAVE_TUTORIAL,
          IDC_LESSON_SLIDER, IDC_DIAGRAM_SLIDER, IDC_LESSON_COUNTER, IDC_DIAGRAM_COUNTER})
        EXPECT_TRUE(dlg->GetControl(id).IsVisible()) << id;
    for (int id : {IDC_CANCEL_SELECTION, IDC_TAKE_BACK, IDC_RESIGN, IDC_DRAW, IDC_DECORATION,
                   IDC_SIDE_TO_MOVE, IDC_STATUS})
        EXPECT_FALSE(dlg->GetControl(id).IsVisible()) << id;
    // Shown and enabled are separate states: the lesson slider is visible in this layout and yet
    // takes no input.
    EXPECT_FALSE(dlg->GetControl(IDC_LESSON_SLIDER).IsEnabled());
    EXPECT_TRUE(dlg->GetControl(IDC_DIAGRAM_SLIDER).IsEnabled());
    EXPECT_FALSE(dlg->IsMenuItemEnabled(ID_TUTORIAL));
    EXPECT_FALSE(dlg->IsMenuItemEnabled(ID_SAVE_GAME));
    EXPECT_EQ(dlg->WindowRect().Width(), 590);
    EXPECT_EQ(dlg->WindowRect().Height(), 540);
    // The tutorial's text lists lie below the board: inside the tall window, outside the low one.
    const int listBottom = dlg->GetControl(IDC_LESSON_TEXT).WindowRect().bottom;
    EXPECT_LE(listBottom, dlg->ClientRect().bottom);
    SetLayout(GameLayout);
    PlaceWindow(GameLayout);
    EXPECT_TRUE(dlg->IsMenuItemEnabled(ID_TUTORIAL));
    // The top edge is compared here, where the tutorial layout compared the bottom one: a top
    // below the client area means that no part of the list shows.
    EXPECT_GT(dlg->GetControl(IDC_LESSON_TEXT).WindowRect().top, dlg->ClientRect().bottom);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, ANumberThatIsNoPieceCodeIsRefusedNamingTheFile) {
    Start();
    // A known value on the square that the refused number is meant for: 8 goes to square 0, 6 to
    // square 1, and 13 would go to square 2.
    Chess_Board[2] = 4;
    WriteFile("source.chs", "8 6 13 10 12 4 6 8\r\n");
    user->AnswerMessage(ui::AnswerOk,
                        "В файле source.chs число 13 не является кодом фигуры (от 0 до 12). "
                        "Позиция прочитана до этого числа.");
    ui::test::SendCommand(*dlg, ID_NEW_GAME);
    // One message also means that starting the new game asked nothing else.
    ASSERT_EQ(user->Messages().size(), 1u);
    EXPECT_EQ(user->Messages()[0].title, "Внимание!");
    EXPECT_EQ(Chess_Board[1], 6);
    EXPECT_EQ(Chess_Board[2], 4);   // kept from before, as after the end of a short file
    EXPECT_EQ(Chess_Board[3], 10);  // the rest of the earlier game's board too
    EXPECT_EQ(dlg->Title(), "Tavlorex - position");
}

}  // namespace
