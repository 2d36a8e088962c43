// SPDX-License-Identifier: GPL-3.0-or-later
// Leaving a game: the save question, its answers, the actions, and the ways to end the program.
#include "tests/app/MainWindowFixture.h"

#include "app/BoardDrawing.h"
#include "game/GameActions.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "formats/TournamentFileFormat.h"
#include "tournament/TournamentState.h"

namespace {

const char* const kQuestion = "Позиция на доске не сохранена.Сохранить позицию?";

// An unsaved game in progress: three half-moves made, none saved.
void PlayThreeHalfMoves() {
    How_Many_Steps = 3;
    SavedSteps = 0;
    Chess_Board[36] = 1;
    Chess_Board[52] = 0;
}

TEST_F(MainWindowTest, ASavedGameIsLeftWithoutAQuestion) {
    Start();
    How_Many_Steps = SavedSteps = 4;
    LeaveGame(NewGame);
    EXPECT_TRUE(user->Messages().empty());
    EXPECT_EQ(How_Many_Steps, 0);
}

struct AnswerCase {
    ui::Answer answer;
    bool reset;
};

class SaveQuestion : public MainWindowTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SaveQuestion, CancelKeepsTheGameTheOtherAnswersStartANewOne) {
    Start();
    PlayThreeHalfMoves();
    user->AnswerMessage(GetParam().answer, kQuestion);
    // Yes opens the save dialog; the game is left whatever the save does.
    if (GetParam().answer == ui::AnswerYes) user->AnswerSaveFile(std::nullopt);
    LeaveGame(NewGame);
    ASSERT_EQ(user->Messages().size(), 1u);
    EXPECT_EQ(user->Messages()[0].title, "Внимание!");
    EXPECT_EQ(user->Messages()[0].buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(user->Messages()[0].icon, ui::Icon::Question);
    EXPECT_EQ(How_Many_Steps, GetParam().reset ? 0 : 3);
    EXPECT_EQ(Chess_Board[52], GetParam().reset ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestion,
                         ::testing::Values(AnswerCase{ui::AnswerCancel, false},
                                           AnswerCase{ui::AnswerNo, true},
                                           AnswerCase{ui::AnswerYes, true}));

TEST_F(MainWindowTest, ATournamentGameIsAskedWithoutCancel) {
    Start();
    // The new game of a tournament continues the tournament of its file.
    TournamentFileContent cup;
    cup.Record.ParticipantCount = 3;
    cup.Record.LastGameRecorded = 1;
    cup.Names = {"A", "B", "C"};
    const std::vector<unsigned char> file = MaskTournamentFile(cup);
    TournamentName = "Cup";
    WriteFile("Cup.cht", std::string(file.begin(), file.end()));
    GameMode = GameModeTournament;
    PlayThreeHalfMoves();
    user->AnswerMessage(ui::AnswerNo, kQuestion);
    LeaveGame(NewGame);
    ASSERT_EQ(user->Messages().size(), 1u);
    EXPECT_EQ(user->Messages()[0].buttons, ui::Buttons::YesNo);
}

TEST_F(MainWindowTest, ATournamentActionEndsPlayAgainstTheComputerEvenWhenCancelled) {
    Start();
    ui::test::SendCommand(*dlg, ID_PLAY_HUMAN);
    EXPECT_EQ(PlayComputer, 1);
    EXPECT_FALSE(dlg->IsMenuItemChecked(ID_PLAY_HUMAN));
    PlayThreeHalfMoves();
    user->AnswerMessage(ui::AnswerCancel, kQuestion);
    ui::test::SendCommand(*dlg, ID_NEW_TOURNAMENT);
    EXPECT_EQ(PlayComputer, 0);
    EXPECT_TRUE(dlg->IsMenuItemChecked(ID_PLAY_HUMAN));
    EXPECT_EQ(How_Many_Steps, 3);
}

TEST_F(MainWindowTest, TheToggleOnlyChangesTheNextGame) {
    Start();
    ui::test::SendCommand(*dlg, ID_PLAY_HUMAN);
    EXPECT_EQ(Computer, 0);
    EXPECT_FALSE(dlg->GetControl(IDC_STATUS).IsVisible());
    ui::test::SendCommand(*dlg, ID_PLAY_HUMAN);
    EXPECT_EQ(PlayComputer, 0);
    EXPECT_TRUE(dlg->IsMenuItemChecked(ID_PLAY_HUMAN));
}

// The colour dialog of a game against the computer sets BW at each click; OK and Escape only close.
struct ColourCase {
    std::vector<int> clicks;
    int closeKey;  // 0: the OK button
    int bw;
};

class ColourChoice : public MainWindowTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourChoice, TheLastClickDecidesTheComputersColour) {
    Start();
    ui::test::SendCommand(*dlg, ID_PLAY_HUMAN);
    user->RunDialog(IDD_COLOR_CHOICE, [](ui::test::DialogDriver& d) {
        EXPECT_EQ(d.dialog().GetButton(IDC_COLOR_WHITE).GetCheck(), 1);
        EXPECT_EQ(BW, 0);
        for (int id : GetParam().clicks) d.Click(id);
        if (GetParam().closeKey)
            d.PressKey(GetParam().closeKey);
        else
            d.Click(IDOK);
    });
    ui::test::SendCommand(*dlg, ID_NEW_GAME);
    EXPECT_EQ(BW, GetParam().bw);
    EXPECT_EQ(Computer, 1);
    EXPECT_TRUE(dlg->GetControl(IDC_STATUS).IsVisible());
    EXPECT_EQ(BlackOrWhite, 1);  // a reset makes no move, even when the computer has White
}

INSTANTIATE_TEST_SUITE_P(Clicks, ColourChoice,
                         ::testing::Values(ColourCase{{}, 0, 0},
                                           ColourCase{{IDC_COLOR_BLACK}, 0, 1},
                                           ColourCase{{IDC_COLOR_BLACK, IDC_COLOR_WHITE}, 0, 0},
                                           ColourCase{{IDC_COLOR_BLACK}, res::KeyEscape, 1}));

// Every way out of the program passes the save question; Cancel keeps the program running.
struct ExitCase {
    const char* what;
    void (*leave)(CChessDlg&);
};

class ExitRoutes : public MainWindowTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitRoutes, AskWhenUnsavedAndEndWithOk) {
    Start();
    PlayThreeHalfMoves();
    user->AnswerMessage(ui::AnswerCancel, kQuestion);
    GetParam().leave(*dlg);
    EXPECT_TRUE(dlg->IsOpen());
    user->AnswerMessage(ui::AnswerNo, kQuestion);
    GetParam().leave(*dlg);
    EXPECT_FALSE(dlg->IsOpen());
    EXPECT_EQ(dlg->EndCode(), IDOK);
    EXPECT_EQ(How_Many_Steps, 3);  // leaving the program resets nothing
}

INSTANTIATE_TEST_SUITE_P(
    Routes, ExitRoutes,
    ::testing::Values(ExitCase{"menu", [](CChessDlg& d) { ui::test::SendCommand(d, ID_EXIT); }},
                      ExitCase{"F10", [](CChessDlg& d) { ui::test::PressKey(d, res::KeyF10); }},
                      ExitCase{"Escape",
                               [](CChessDlg& d) { ui::test::PressKey(d, res::KeyEscape); }},
                      ExitCase{"closeBox", [](CChessDlg& d) { ui::test::CloseWindow(d); }}),
    [](const auto& info) { return std::string(info.param.what); });

// Enter with no push button under the focus sends IDOK, which would end the dialog without the
// save question; the main window ignores it.
TEST_F(MainWindowTest, TheDefaultButtonCommandDoesNotEndTheProgram) {
    Start();
    PlayThreeHalfMoves();
    ui::test::SendCommand(*dlg, IDOK);
    EXPECT_TRUE(dlg->IsOpen());
}

TEST_F(MainWindowTest, HelpMenuShowsTheContentsAndTheAboutBox) {
    Start();
    ui::test::PressKey(*dlg, res::KeyF1);
    EXPECT_EQ(user->HelpShown(), std::vector<int>{0});
    user->RunDialog(IDD_ABOUTBOX, [](ui::test::DialogDriver& d) {
        EXPECT_EQ(d.dialog().Title(), "О программе Tavlorex");
        d.Click(IDOK);
    });
    ui::test::SendCommand(*dlg, ID_ABOUT);
    EXPECT_TRUE(user->AllStepsTaken());
}

TEST_F(MainWindowTest, AcceleratorsOfGreyedCommandsDoNothing) {
    Start();
    PlayThreeHalfMoves();
    GameMode = GameModeTutorial;  // the tutorial greys "Новая игра"
    DrawBoard();
    ui::test::PressKey(*dlg, res::KeyF6);
    EXPECT_TRUE(user->Messages().empty());
    EXPECT_EQ(How_Many_Steps, 3);
    GameMode = GameModeOrdinary;
    DrawBoard();
    user->AnswerMessage(ui::AnswerNo, kQuestion);
    ui::test::PressKey(*dlg, res::KeyF6);
    EXPECT_EQ(How_Many_Steps, 0);
}

}  // namespace
