// SPDX-License-Identifier: GPL-3.0-or-later
// Importing from the window: the file, the list of its games, and every refusal leaving the game
// on the board as it was.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/kestrune.h"
#include "exchange/ExchangeCommands.h"
#include "exchange/ReplayPgnGame.h"
#include "formats/PgnReader.h"
#include "game/GameClock.h"
#include "game/GameLine.h"
#include "game/GameState.h"
#include "game/Review.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/formats/PgnTestData.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestClock.h"

namespace tavlorex::test {
namespace {

class PgnImportTest : public GameFixture {};

TEST_F(PgnImportTest, AFileOfSeveralGamesOffersTheListAndReplaysTheChosenOne) {
    const std::string path = WriteInFolder("famous.pgn", PgnData("famous.pgn"));
    user.AnswerOpenFile(path).RunDialog(IDD_PGN_GAME_LIST, [](ui::test::DialogDriver& d) {
        ui::ListBox list = d.dialog().GetListBox(IDC_PGN_GAMES);
        ASSERT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetItemText(1),
                  "2. Anderssen, Adolf - Kieseritzky, Lionel, London, 1851.06.21, 1-0, 23 хода");
        d.Select(IDC_PGN_GAMES, 1);
        if (const char* dir = std::getenv("TAVLOREX_SCREENSHOTS"))
            ui::test::GrabClient(d.dialog(), std::string(dir) + "/pgn-game-list.png");
        d.Click(IDOK);
    });
    // The game ends in mate: its summary, and the game kept on the board to look at.
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) {
        EXPECT_EQ(d.dialog().GetEdit(IDC_RESULT_EVENT).Text(), "Белыми объявлен мат на 23 ходу.");
        d.Click(IDC_RESULT_REVIEW);
    });
    ui::test::SendCommand(*window, ID_IMPORT_PGN);
    EXPECT_EQ(How_Many_Steps, 45);
    EXPECT_EQ(Check, 3);
    EXPECT_EQ(MoveListEntries().front(), "1. e2-e4  e7-e5 ");
    EXPECT_EQ(MoveListEntries().back(), "23. Сd6-e7 x");
    EXPECT_NE(SavedSteps, How_Many_Steps) << "an imported game is not saved yet";
}

TEST_F(PgnImportTest, AFileOfOneGameNeedsNoList) {
    const std::string path = WriteInFolder("one.pgn", "[White \"A\"]\n\n1. f3 e5 2. g4 Qh4# 0-1\n");
    user.RunDialog(IDD_GAME_RESULT, [](ui::test::DialogDriver& d) { d.Click(IDC_RESULT_REVIEW); });
    ImportPgnFile(path);
    EXPECT_EQ(How_Many_Steps, 4);
    EXPECT_EQ(Check, 3);
}

// Each refusal names the game, the move number and the move, and changes nothing.
TEST_F(PgnImportTest, BadGamesAreRefusedWithTheirMoveAndNothingChanges) {
    struct Case {
        const char* pgn;
        const char* message;
    } cases[] = {
        {"[White \"Морфи\"]\n[Black \"Изуар\"]\n1. e4 e5 2. Nf3 Nf6 3. Ke3 *",
         "Партия 1 (Морфи - Изуар), ход 3. «Ke3»: такого хода в позиции нет."},
        {"1. d4 d5 2. Nf3 Nf6 3. Nd2 *",
         "Партия 1, ход 3. «Nd2»: ход неоднозначен, подходят Nfd2, Nbd2."},
        {"1. e4 e5 2. Nf3 xyz *", "Партия 1, ход 2... «xyz»: такого хода в позиции нет."},
        {"1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# Ke7 1-0",
         "Партия 1, ход 4... «Ke7»: такого хода в позиции нет."},
        {"[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4 *",
         "Партия 1: У белых должен быть ровно один король, а на доске их 0."},
        {"[FEN \"4k3/8/8/8/8/8/8/4K3 b - - 0 12\"]\n12... Kd7 13. Kd2 Kc6 14. Kc6 *",
         "Партия 1, ход 14. «Kc6»: такого хода в позиции нет."},
    };
    PlayHalfMove("d2", "d4");
    const GameView before = GameView::Take();
    for (const Case& c : cases) {
        const std::string path = WriteInFolder("bad.pgn", c.pgn);
        user.AnswerMessage(ui::AnswerOk, c.message);
        ImportPgnFile(path);
        EXPECT_EQ(before.DifferencesTo(GameView::Take()), "") << c.pgn;
        EXPECT_EQ(StepRecords[0], "51 35 -1 -1 -1 O\n");
    }
    // A game that can come in asks about the unsaved one first; Cancel keeps it.
    user.AnswerMessage(ui::AnswerCancel, "Позиция на доске не сохранена.Сохранить позицию?");
    ImportPgnFile(WriteInFolder("good.pgn", "1. e4 *"));
    EXPECT_EQ(before.DifferencesTo(GameView::Take()), "");
}

// A game to be imported is first tried on the side: until it replaces the game on the board, the
// clock, the sides, the half-moves taken back and the position under review stay as they were.
TEST_F(PgnImportTest, ARefusedOrCancelledImportLeavesTheClockSidesAndLineAlone) {
    const TestClock clock;
    ClickHalfMove("e2", "e4");
    ClickHalfMove("e7", "e5");
    ui::test::SendCommand(*window, IDC_TAKE_BACK);
    RestoreGameClock({5, 3}, 250'000, 280'000);
    BW = 1;  // the computer holds White
    Computer = 1;
    ReviewBack();
    const auto unchanged = [](const char* what) {
        EXPECT_EQ(GameClock().Control(), (TimeControl{5, 3})) << what;
        EXPECT_EQ(ClockRemaining(1), 250'000) << what;
        EXPECT_EQ(ClockRemaining(0), 280'000) << what;
        EXPECT_EQ(BW, 1) << what;
        EXPECT_EQ(Computer, 1) << what;
        EXPECT_EQ(ShownStep(), 0) << what << ": the position under review stays shown";
        SyncGameLine();
        EXPECT_EQ(GameLineLast(), 2) << what << ": the half-move taken back can still be replayed";
    };
    unchanged("before");
    user.AnswerMessage(ui::AnswerOk, "Партия 1, ход 2... «xyz»: такого хода в позиции нет.");
    ImportPgnFile(WriteInFolder("bad.pgn", "1. e4 e5 2. Nf3 xyz *"));
    unchanged("refused");
    user.AnswerMessage(ui::AnswerCancel, "Позиция на доске не сохранена.Сохранить позицию?");
    ImportPgnFile(WriteInFolder("good.pgn", "1. d4 *"));
    unchanged("cancelled");
}

TEST_F(PgnImportTest, AGameLongerThanTheSettingsAllowIsRefused) {
    Opt[MaxHalfMoves] = 3;
    const std::vector<PgnGame> games = ReadPgn("1. e4 e5 2. Nf3 Nc6 *");
    std::string refusal;
    // The game has four half-moves against a limit of three and is refused whole, not cut after
    // the third. The argument 4 is only the game number for the message, although the game is at
    // index 0.
    EXPECT_FALSE(ReplayPgnGame(games[0], 4, refusal));
    EXPECT_EQ(refusal, "Партия 4: в ней 4 полуходов, а настройки позволяют не больше 3.");
    EXPECT_EQ(How_Many_Steps, 0);
}

TEST_F(PgnImportTest, AnEmptyOrMissingFileIsSaidSo) {
    user.AnswerMessage(ui::AnswerOk, "В файле " + InFolder("empty.pgn") + " нет ни одной партии.");
    ImportPgnFile(WriteInFolder("empty.pgn", "{only a comment}\n% and an escape\n"));
    user.AnswerMessage(ui::AnswerOk, "Файл " + InFolder("none.pgn") +
                                         " не существует, не читается или слишком велик.");
    ImportPgnFile(InFolder("none.pgn"));
    EXPECT_EQ(How_Many_Steps, 0);
}

}  // namespace
}  // namespace tavlorex::test
