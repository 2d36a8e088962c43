// SPDX-License-Identifier: GPL-3.0-or-later
// Looking through a game on the real main window: every past position against the one the game
// had, redo after take-back, going on from a past position, and a finished game kept on the
// board after its summary.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/kestrune.h"
#include "files/LoadGameFiles.h"
#include "files/SaveGameFiles.h"
#include "app/BoardDrawing.h"
#include "game/GameState.h"
#include "game/NewGame.h"
#include "game/Review.h"
#include "game/TakeBackCommand.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "settings/ProgramOptions.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"

namespace {

using namespace tavlorex::test;
using Board = std::array<int, 64>;

// A game from the initial position with an en-passant capture (3. d5:c6), a promotion
// (5. b7:a8Ф) and both castlings.
constexpr const char* kGame[][2] = {
    {"e2", "e4"}, {"d7", "d5"}, {"e4", "d5"}, {"c7", "c5"}, {"d5", "c6"},
    {"g8", "f6"}, {"c6", "b7"}, {"e7", "e6"}, {"b7", "a8"}, {"f8", "e7"},
    {"g1", "f3"}, {"e8", "g8"}, {"f1", "e2"}, {"b8", "c6"}, {"e1", "g1"},
};
constexpr int kLength = sizeof kGame / sizeof kGame[0];

Board EngineBoard() {
    Board b;
    std::copy(std::begin(Chess_Board), std::end(Chess_Board), b.begin());
    return b;
}

class ReviewTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Opt[AskPromotionWhite] = Opt[AskPromotionBlack] = 0;
        Opt[PromotionPieceWhite] = Opt[PromotionPieceBlack] = 3;
    }

    // Plays kGame, keeping the board and the whole game state after every half-move.
    void PlayGame() {
        boards.push_back(EngineBoard());
        views.push_back(GameView::Take());
        for (const auto& m : kGame) {
            PlayHalfMove(m[0], m[1]);
            boards.push_back(EngineBoard());
            views.push_back(GameView::Take());
        }
        ASSERT_EQ(How_Many_Steps, kLength);
        ASSERT_EQ(Chess_Board[SquareOf("a8")], 9) << "the promotion";
        ASSERT_EQ(Chess_Board[SquareOf("f1")], 7) << "White's castling";
        ASSERT_EQ(Chess_Board[SquareOf("f8")], 8) << "Black's castling";
    }

    // Steps through the whole game both ways; at every step the board shown is the one the game
    // had there, and the game itself stays at its end.
    void ReviewBothWays() {
        const GameView end = GameView::Take();
        ReviewFirst();
        for (int step = 0;; ++step) {
            const ShownPosition shown = CurrentShownPosition();
            EXPECT_EQ(shown.step, step);
            EXPECT_EQ(shown.board, boards[step]) << "forward, step " << step;
            EXPECT_EQ(shown.past, step < kLength);
            if (step == kLength) break;
            ReviewForward();
        }
        for (int step = kLength; step > 0; --step) {
            ReviewBack();
            EXPECT_EQ(CurrentShownPosition().board, boards[step - 1]) << "back, step " << step;
        }
        EXPECT_FALSE(ReviewBackAllowed());
        EXPECT_EQ(GameView::Take().DifferencesTo(end), "");
        ReviewLast();
        EXPECT_FALSE(ShowingPastPosition());
        EXPECT_EQ(GameView::Take().DifferencesTo(end), "");
    }

    std::vector<Board> boards;
    std::vector<GameView> views;
};

TEST_F(ReviewTest, ShowsEveryPositionOfThePlayedGameBothWays) {
    PlayGame();
    ReviewBothWays();
}

TEST_F(ReviewTest, ShowsEveryPositionOfALoadedGameBothWays) {
    PlayGame();
    ASSERT_TRUE(SaveGameFiles(InFolder("game.chp")));
    ResetGame();
    ASSERT_TRUE(LoadGameFiles(InFolder("game.chp")));
    ReviewBothWays();
}

TEST_F(ReviewTest, TheKeysAndTheMoveListShowPastPositionsAndTheWindowSaysSo) {
    PlayGame();
    DrawBoard();  // as after every move, for the commands' states
    ui::test::PressKey(*window, res::KeyHome);
    EXPECT_EQ(ShownStep(), 0);
    EXPECT_NE(window->Title().find("просмотр: начальная позиция"), std::string::npos);
    EXPECT_EQ(window->GetEdit(IDC_SIDE_TO_MOVE).Text(), "Просмотр партии");
    EXPECT_FALSE(window->GetButton(IDC_TAKE_BACK).IsEnabled());
    ui::test::PressKey(*window, res::KeyRight);
    ui::test::PressKey(*window, res::KeyRight);
    ui::test::PressKey(*window, res::KeyRight);
    EXPECT_EQ(ShownStep(), 3);
    EXPECT_NE(window->Title().find("после 2-го хода белых"), std::string::npos);
    // The highlight belongs to the half-move that led to the position shown: 2. e4:d5.
    EXPECT_EQ(CurrentShownPosition().lastFrom, SquareOf("e4"));
    EXPECT_EQ(CurrentShownPosition().lastTo, SquareOf("d5"));
    ui::test::PressKey(*window, res::KeyLeft);
    EXPECT_EQ(ShownStep(), 2);
    // Entry 3 ("4. c6:b7  e7-e6") ends with the position after step 8.
    ui::test::DialogDriver(*window).Select(IDC_MOVE_LIST, 3);
    EXPECT_EQ(ShownStep(), 8);
    EXPECT_EQ(CurrentShownPosition().board, boards[8]);
    // The last entry holds only White's castling: the game's own position.
    ui::test::DialogDriver(*window).Select(IDC_MOVE_LIST, 7);
    EXPECT_FALSE(ShowingPastPosition());
    EXPECT_EQ(window->GetEdit(IDC_SIDE_TO_MOVE).Text(), "Ход черных");
    EXPECT_EQ(window->Title().find("просмотр"), std::string::npos);
    ui::test::PressKey(*window, res::KeyEnd);
    EXPECT_EQ(How_Many_Steps, kLength);
}

TEST_F(ReviewTest, RedoReplaysTakenBackHalfMovesUntilANewOneIsMade) {
    PlayGame();
    for (int i = 0; i < 3; ++i) TakeBackMove();
    ASSERT_EQ(How_Many_Steps, kLength - 3);
    ReviewForward();
    EXPECT_EQ(GameView::Take().DifferencesTo(views[kLength - 2]), "");
    ReviewLast();
    EXPECT_EQ(GameView::Take().DifferencesTo(views[kLength]), "");
    EXPECT_EQ(StepRecords[kLength - 1], "60 62 -1 -1 -1 C\n");
    // A taken-back half-move replaced by another one cannot be replayed.
    TakeBackMove();
    TakeBackMove();
    PlayHalfMove("b8", "a6");
    EXPECT_FALSE(ReviewForwardAllowed());
    ReviewForward();
    EXPECT_EQ(How_Many_Steps, kLength - 1);
    EXPECT_EQ(Chess_Board[SquareOf("a6")], 6);
}

TEST_F(ReviewTest, AMoveOnAPastPositionAsksWhetherToGoOnFromIt) {
    PlayGame();
    const GameView end = GameView::Take();
    for (int i = 0; i < 6; ++i) ReviewBack();  // after 5. b7:a8Ф
    ASSERT_EQ(ShownStep(), 9);
    user.AnswerMessage(ui::AnswerNo,
                       "Продолжить партию с показанной позиции?\nПоследующие ходы будут удалены.");
    ClickSquare(*window, "f8");
    EXPECT_EQ(GameView::Take().DifferencesTo(end), "");
    EXPECT_TRUE(ShowingPastPosition());

    user.AnswerMessage(ui::AnswerYes);
    ClickSquare(*window, "f8");  // Black's bishop: the click also selects it
    EXPECT_FALSE(ShowingPastPosition());
    EXPECT_EQ(How_Many_Steps, 9);
    EXPECT_EQ(NumbHfStep, 1);
    EXPECT_EQ(START, SquareOf("f8"));
    ClickSquare(*window, "d6");
    EXPECT_EQ(How_Many_Steps, 10);
    EXPECT_EQ(MoveListEntries().back(), "5.  b7:a8Ф Сf8-d6 ");
    // The half-moves after the position went on from are gone: nothing to replay.
    EXPECT_FALSE(ReviewForwardAllowed());
    ReviewBack();
    EXPECT_EQ(CurrentShownPosition().board, boards[9]);
    EXPECT_TRUE(user.AllStepsTaken());
}

// Fool's mate by clicks: the summary offers to look at the game.
void PlayFoolsMate(CChessDlg& window) {
    for (const auto& m : {std::array{"f2", "f3"}, std::array{"e7", "e5"}, std::array{"g2", "g4"},
                          std::array{"d8", "h4"}}) {
        ClickSquare(window, m[0]);
        ClickSquare(window, m[1]);
    }
}

TEST_F(ReviewTest, AFinishedGameStaysOnTheBoardWhenTheUserAsksToLookAtIt) {
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) {
        EXPECT_TRUE(d.dialog().GetButton(IDC_RESULT_REVIEW).IsEnabled());
        d.Click(IDC_RESULT_REVIEW);
    });
    PlayFoolsMate(*window);
    EXPECT_EQ(How_Many_Steps, 4);
    EXPECT_EQ(Check, 3);
    EXPECT_EQ(Chess_Board[SquareOf("h4")], 10);
    EXPECT_NE(window->Title().find("(партия окончена)"), std::string::npos);
    EXPECT_EQ(window->GetEdit(IDC_SIDE_TO_MOVE).Text(), "Партия окончена");
    EXPECT_FALSE(window->GetButton(IDC_RESIGN).IsEnabled());

    // A click on the board offers a new game; refused, the game stays.
    user.AnswerMessage(ui::AnswerNo, "Партия окончена. Начать новую игру?");
    ClickSquare(*window, "e2");
    EXPECT_EQ(How_Many_Steps, 4);
    EXPECT_EQ(NumbHfStep, 0);
    ui::test::PressKey(*window, res::KeyLeft);
    EXPECT_EQ(ShownStep(), 3);

    // Saved and loaded again, it is summed up and kept once more.
    ASSERT_TRUE(SaveGameFiles(InFolder("mate.chp")));
    ResetGame();
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDC_RESULT_REVIEW); });
    ASSERT_TRUE(LoadGameFiles(InFolder("mate.chp")));
    EXPECT_EQ(How_Many_Steps, 4);
    EXPECT_TRUE(GameIsOver());
    ui::test::PressKey(*window, res::KeyHome);
    EXPECT_EQ(ShownStep(), 0);

    // Accepted, the new game starts (the game was saved, so no question about it).
    ui::test::PressKey(*window, res::KeyEnd);
    user.AnswerMessage(ui::AnswerYes, "Партия окончена. Начать новую игру?");
    ClickSquare(*window, "e2");
    EXPECT_EQ(How_Many_Steps, 0);
    EXPECT_FALSE(GameIsOver());
}

TEST_F(ReviewTest, StartingANewGameFromTheSummaryIsAsBefore) {
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDOK); });
    user.AnswerMessage(ui::AnswerNo, "Позиция на доске не сохранена.Сохранить позицию?");
    PlayFoolsMate(*window);
    EXPECT_EQ(How_Many_Steps, 0);
    EXPECT_FALSE(GameIsOver());
    EXPECT_FALSE(ReviewForwardAllowed()) << "the finished game is no redo of the new one";
}

}  // namespace
