// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the mouse on the real main window: the hit area, selection, the player's move,
// the computer's reply in the same click, the half-move limit and the end of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/kestrune.h"
#include "game/BoardClick.h"
#include "game/GameState.h"
#include "platform/BackgroundWork.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/game/GameFixture.h"
#include "tests/support/Position.h"

namespace {

using namespace tavlorex::test;

// Clicks a square, and waits for the computer's answer when the click asked for one.
void ClickAndAnswer(CChessDlg& window, const char* square) {
    ClickSquare(window, square);
    ui::test::FinishBackgroundWork();
}

std::vector<int> Targets() {
    std::vector<int> targets;
    // Slots with -1 hold no target and are skipped. Sorting makes the result independent of the
    // order in which the engine found the moves.
    for (int slot = 0; slot < How_Many_Checking_Fields; ++slot)
        if (Array_Move_Figure[slot] != -1) targets.push_back(Array_Move_Figure[slot]);
    std::sort(targets.begin(), targets.end());
    return targets;
}

TEST(BoardSquareAtTest, TheHitGridLiesFivePixelsOffTheDrawnSquares) {
    struct Hit {
        int x, y, square;
    };
    // A coordinate from 46 to 364 gives (x - 45) / 40, and the same goes for y: 84 is still column
    // 0, 85 is column 1 and 364 is column 7. The border values 45 and 365 are outside.
    const Hit hits[] = {
        {45, 100, -1}, {100, 45, -1}, {46, 46, 0},    {84, 46, 0},   {85, 46, 1},  {364, 46, 7},
        {365, 46, -1}, {46, 364, 56}, {364, 364, 63}, {46, 365, -1}, {40, 50, -1}, {225, 305, 52},
    };
    for (const Hit& h : hits) EXPECT_EQ(BoardSquareAt(h.x, h.y), h.square) << h.x << ", " << h.y;
}

class BoardClickTest : public GameFixture {};

TEST_F(BoardClickTest, SelectsAPieceThenMovesItToATarget) {
    ClickAndAnswer(*window, "e2");
    EXPECT_EQ(NumbHfStep, 1);
    EXPECT_EQ(START, SquareOf("e2"));
    EXPECT_EQ(Targets(), (std::vector<int>{SquareOf("e4"), SquareOf("e3")}));
    EXPECT_TRUE(window->GetButton(IDC_CANCEL_SELECTION).IsEnabled());

    // Another own piece and a square that is no target leave the selection as it is.
    ClickAndAnswer(*window, "d2");
    ClickAndAnswer(*window, "e5");
    EXPECT_EQ(START, SquareOf("e2"));
    EXPECT_EQ(How_Many_Steps, 0);

    ClickAndAnswer(*window, "e4");
    EXPECT_EQ(How_Many_Steps, 1);
    EXPECT_EQ(NumbHfStep, 0);
    EXPECT_EQ(BlackOrWhite, 0);
    EXPECT_TRUE(Targets().empty());
    EXPECT_EQ(MoveListEntries(), std::vector<std::string>{"1. e2-e4 "});
    EXPECT_EQ(window->GetEdit(IDC_SIDE_TO_MOVE).Text(), "Ход черных");
}

TEST_F(BoardClickTest, SelectsNothingThatCannotMove) {
    StartFrom(
        "4k3/8/8/8/8/8/4R3/4K2r w - - 0 10");  // the rook on e2 is no pin; the king is checked
    for (const char* square : {"e2", "a1", "h1", "e8"}) {
        ClickAndAnswer(*window, square);
        EXPECT_EQ(NumbHfStep, 0) << square;
    }
    StartFrom("4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 10");  // a pinned bishop
    ClickAndAnswer(*window, "e2");
    EXPECT_EQ(NumbHfStep, 0);
}

TEST_F(BoardClickTest, CancellingTheSelectionDropsIt) {
    ClickAndAnswer(*window, "g1");
    ASSERT_EQ(NumbHfStep, 1);
    ui::test::SendCommand(*window, IDC_CANCEL_SELECTION);
    EXPECT_EQ(NumbHfStep, 0);
    EXPECT_TRUE(Targets().empty());
    EXPECT_FALSE(window->GetButton(IDC_CANCEL_SELECTION).IsEnabled());
    ClickAndAnswer(*window, "b1");
    EXPECT_EQ(START, SquareOf("b1"));
}

TEST_F(BoardClickTest, TakingBackByCommandRestoresThePositionAndTheList) {
    ClickAndAnswer(*window, "e2");
    ClickAndAnswer(*window, "e4");
    ClickAndAnswer(*window, "e7");
    ClickAndAnswer(*window, "e5");
    ui::test::SendCommand(*window, IDC_TAKE_BACK);
    EXPECT_EQ(MoveListEntries(), std::vector<std::string>{"1. e2-e4 "});
    EXPECT_EQ(PositionFen(), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -");
    EXPECT_EQ(window->GetEdit(IDC_SIDE_TO_MOVE).Text(), "Ход черных");
}

TEST_F(BoardClickTest, AtTheLimitAClickOnlySaysSo) {
    Opt[MaxHalfMoves] = 2;
    ClickAndAnswer(*window, "e2");
    ClickAndAnswer(*window, "e4");
    ClickAndAnswer(*window, "e7");
    ClickAndAnswer(*window, "e5");
    user.AnswerMessage(ui::AnswerOk,
                       "Вы произвели максимально возможное число ходов.  \nДля увеличения "
                       "продолжительности игры измените  \nсоответствующую опцию в настройках.");
    ClickAndAnswer(*window, "g1");
    EXPECT_EQ(NumbHfStep, 0);
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_EQ(user.Messages()[0].title, "Внимание!");
    EXPECT_EQ(user.Messages()[0].icon, ui::Icon::Warning);
}

TEST_F(BoardClickTest, TheComputerAnswersInTheSameClickWithItsBestMove) {
    // Black, the computer, mates with Re8-e1. A bound left in GDT by an earlier search must not
    // make it stop at its first move in scan order, the king's.
    StartFrom("k3r3/8/8/8/8/8/P4PPP/6K1 w - - 0 10");
    Computer = 1;
    BW = 0;
    Opt[SearchDepth] = Deep_Look = 2;
    GDT = -9999;
    user.RunDialog(IDD_GAME_RESULT,
                   [](ui::test::DialogDriver& d) {
                       EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_PLAYERS).Text(),
                                 "Белые - неизвестен , черные - компьютер");
                       EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(),
                                 "Черными объявлен мат на 10 ходу.");
                       EXPECT_EQ(MoveListEntries().back(), "10. a2-a3  Лe8-e1 x");
                       d.Click(IDOK);
                   })
        .AnswerMessage(ui::AnswerNo, "Позиция на доске не сохранена.Сохранить позицию?");
    ClickAndAnswer(*window, "a2");
    ClickAndAnswer(*window, "a3");
    EXPECT_EQ(user.DialogsRun(), std::vector<int>{IDD_GAME_RESULT});
    // The new game that followed.
    EXPECT_EQ(How_Many_Steps, 0);
    EXPECT_EQ(Opt[SearchDepth], Deep_Look);
    EXPECT_EQ(window->GetEdit(IDC_STATUS).Text(), "");
}

TEST_F(BoardClickTest, WhenTheComputerPlaysWhiteAnyClickStartsItsMove) {
    Computer = 1;
    BW = 1;
    ui::test::ClickAt(*window, 500, 10);  // outside the board
    ui::test::FinishBackgroundWork();
    EXPECT_EQ(How_Many_Steps, 1);
    EXPECT_EQ(BlackOrWhite, 0);
    EXPECT_EQ(MoveListEntries().size(), 1u);
}

TEST_F(BoardClickTest, TheComputerDoesNotMoveAfterTheGameEnded) {
    // White mates; the player cancels the new game: the computer, Black, has no move to make,
    // and a click on the board offers the new game again.
    StartFrom("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 10");
    Computer = 1;
    BW = 0;
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDOK); })
        .AnswerMessage(ui::AnswerCancel)
        .AnswerMessage(ui::AnswerNo, "Партия окончена. Начать новую игру?");
    ClickAndAnswer(*window, "a1");
    ClickAndAnswer(*window, "a8");
    EXPECT_EQ(Check, 3);
    ui::test::ClickAt(*window, 100, 100);
    ui::test::FinishBackgroundWork();
    EXPECT_EQ(How_Many_Steps, 19);
}

TEST_F(BoardClickTest, WhenTheNewGameAfterAMateGivesTheComputerWhiteItMovesInTheSameClick) {
    StartFrom("6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 10");
    PlayComputer = Computer = 1;
    BW = 0;
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDOK); })
        .AnswerMessage(ui::AnswerNo)
        .RunDialog(IDD_COLOR_CHOICE, [](ui::test::DialogDriver& d) {
            d.Click(IDC_COLOR_BLACK);
            d.Click(IDOK);
        });
    ClickAndAnswer(*window, "a1");
    ClickAndAnswer(*window, "a8");
    EXPECT_EQ(BW, 1);
    EXPECT_EQ(How_Many_Steps, 1);
    EXPECT_EQ(BlackOrWhite, 0);
}

TEST_F(BoardClickTest, TakingBackTheComputersMateLetsItMoveAgain) {
    StartFrom("k3r3/8/8/8/8/8/P4PPP/6K1 w - - 0 10");
    Computer = 1;
    BW = 0;
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDOK); })
        .AnswerMessage(ui::AnswerCancel);  // the mated game stays on the board
    ClickAndAnswer(*window, "a2");
    ClickAndAnswer(*window, "a3");
    ASSERT_EQ(Check, 3);
    ui::test::SendCommand(*window, IDC_TAKE_BACK);
    EXPECT_EQ(Check, 0);
    EXPECT_EQ(How_Many_Steps, 19);
    // The computer's turn again: the next click makes its move (the same mate).
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDOK); })
        .AnswerMessage(ui::AnswerCancel);
    ui::test::ClickAt(*window, 500, 10);
    ui::test::FinishBackgroundWork();
    EXPECT_EQ(How_Many_Steps, 20);
    EXPECT_EQ(Check, 3);
}

TEST_F(BoardClickTest, ResigningAndAgreeingADrawEndTheGame) {
    struct Case {
        int command;
        const char* question;
        const char* outcome;
    };
    const Case cases[] = {
        {IDC_RESIGN, "Вы действительно хотите сдаться?",
         "Белыми произведена сдача партии на 1 ходу."},
        {IDC_DRAW, "Вы действительно согласны на ничью?", "Белыми предложена ничья на 1 ходу."},
    };
    for (const Case& c : cases) {
        // First the question is cancelled, which must leave the game running; then the same
        // command is confirmed.
        user.AnswerMessage(ui::AnswerCancel, c.question);
        ui::test::SendCommand(*window, c.command);
        EXPECT_EQ(Check, 0);
        user.AnswerMessage(ui::AnswerOk, c.question)
            .RunDialog(IDD_GAME_RESULT, [&c](ui::test::DialogDriver& d) {
                EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(), c.outcome);
                d.Click(IDOK);
            });
        ui::test::SendCommand(*window, c.command);
        // The second case relies on this fresh game: its outcome names White and move 1 again.
        EXPECT_EQ(Check, 0);  // the new game
        EXPECT_EQ(user.Messages().back().title, "Подтвердите ваш выбор");
    }
}

}  // namespace
