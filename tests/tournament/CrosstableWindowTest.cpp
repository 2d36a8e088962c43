// SPDX-License-Identifier: GPL-3.0-or-later
// Tournament games kept with their moves, the crosstable window, its PDF and HTML pages, and a
// kept game opened from a crosstable cell.

#include "TournamentWindowFixture.h"

#include "engine/kestrune.h"
#include "game/NewGame.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/install/ProgramRun.h"
#include "tests/support/FileBytes.h"
#include "tournament/CCrosstableDlg.h"

#include <filesystem>

namespace {

using tavlorex::test::ReadBytes;

namespace fs = std::filesystem;
using ui::test::DialogDriver;

const char* const Unsaved = "Позиция на доске не сохранена.Сохранить позицию?";

class KeptTournamentGames : public TournamentWindowTest {
protected:
    // Loads a fresh tournament of three and plays its first game to Black's mate on move 2.
    void PlayFirstGame() {
        WriteTournament("Кубок", FreshTournament(3));
        Opt[AutoloadPostponedGame] = 0;
        user->AnswerOpenFile("Кубок.cht");
        ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
        user->RunDialog(IDD_GAME_RESULT, [](DialogDriver& d) { d.Click(IDOK); })
            .AnswerMessage(ui::AnswerNo, Unsaved);
        FoolsMate();
        ASSERT_TRUE(user->AllStepsTaken());
    }
    // The summary of the first game, kept and opened again, names its pair and the mate; the
    // game is then looked at.
    static void ReviewTheFirstGame(DialogDriver& d) {
        EXPECT_EQ(d.dialog().GetControl(IDC_RESULT_PLAYERS).Text(),
                  "Белые - Игрок 1 , черные - Игрок 2");
        EXPECT_EQ(d.dialog().GetControl(IDC_RESULT_EVENT).Text(),
                  "Черными объявлен мат на 2 ходу.");
        d.Click(IDC_RESULT_REVIEW);
    }
};

TEST_F(KeptTournamentGames, AFinishedGameIsKeptBesideTheTournamentFile) {
    PlayFirstGame();
    for (const char* extension : {".chp", ".chr", ".chn"})
        EXPECT_TRUE(fs::is_regular_file(fs::path("Кубок") / (std::string("01") + extension)))
            << extension;
    // Four half-moves: one record line each; the notation's two full moves.
    const std::string records = ReadBytes("Кубок/01.chr");
    EXPECT_EQ(std::count(records.begin(), records.end(), '\n'), 4);
    const std::string notation = ReadBytes("Кубок/01.chn");
    EXPECT_EQ(std::count(notation.begin(), notation.end(), '\n'), 2);
    EXPECT_EQ(GameMode, GameModeTournament) << "the tournament goes on with its second game";
    EXPECT_EQ(How_Many_Steps, 0);
}

TEST_F(KeptTournamentGames, TheCrosstableSavesItsPagesAndOpensAKeptGame) {
    PlayFirstGame();
    user->RunDialog(IDD_CROSSTABLE, [](DialogDriver& d) {
        auto& crosstable = static_cast<CCrosstableDlg&>(d.dialog());
        EXPECT_EQ(crosstable.Title(), "Турнирная таблица \"Кубок\"");
        d.Click(IDC_CT_PDF);
        d.Click(IDC_CT_HTML);
        // Row 1 is the winner, Игрок 2; its cell against Игрок 1 (column 2) is game 1.
        int x = 0, y = 0;
        for (int py = 0; py < 400 && x == 0; ++py)
            for (int px = 0; px < 800; ++px)
                if (crosstable.GameAt(px, py) == 1) {
                    x = px;
                    y = py;
                    break;
                }
        ASSERT_NE(x, 0) << "no cell opens game 1";
        EXPECT_EQ(crosstable.GameAt(x, y + 400), 0) << "below the table nothing is picked";
        crosstable.OnLButtonDown(x + 1, y + 1);
    });
    user->AnswerSaveFile("таблица.pdf");
    user->AnswerSaveFile("таблица.html");
    user->AnswerMessage(ui::AnswerOk,
                        "Открыть партию 1 для просмотра?\nТекущая партия турнира будет отложена.");
    // The kept game loads, and being finished, is summed up at once, naming its pair.
    user->RunDialog(IDD_GAME_RESULT, ReviewTheFirstGame);
    ui::test::SendCommand(*dlg, ID_CROSSTABLE);
    ASSERT_TRUE(user->AllStepsTaken());
    EXPECT_EQ(GameMode, GameModeOrdinary) << "the tournament is postponed";
    EXPECT_EQ(Caption(), "Tavlorex - 01. Белые - Игрок 1, черные - Игрок 2 (партия окончена)");
    user->AnswerSaveFile("партия.pgn");
    ui::test::SendCommand(*dlg, ID_EXPORT_PGN);
    ASSERT_TRUE(user->AllStepsTaken());
    const std::string game = ReadBytes("партия.pgn");
    EXPECT_NE(game.find("[White \"Игрок 1\"]\n[Black \"Игрок 2\"]"), std::string::npos) << game;
    // The names belong to the kept game alone.
    ResetGame();
    EXPECT_EQ(Caption(), "Tavlorex - position");

    const std::string html = ReadBytes("таблица.html");
    EXPECT_NE(html.find("Турнир «Кубок»"), std::string::npos);
    EXPECT_NE(html.find("<td>1</td><td class=\"name\">1. Игрок 2</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>1</td><td class=\"name\">Игрок 1</td><td class=\"name\">Игрок "
                        "2</td><td>0–1</td>"),
              std::string::npos);

    // The PDF's text holds the names and the results.
    const ProgramRun text =
        RunProgram({"pdftotext", "-layout", "таблица.pdf", "-"}, fs::current_path());
    ASSERT_EQ(text.exitCode, 0) << text.output;
    for (const char* expected : {"Турнир «Кубок»", "Игрок 1", "Игрок 2", "Игрок 3", "0–1",
                                 "Турнирная таблица", "Расписание"})
        EXPECT_NE(text.output.find(expected), std::string::npos) << expected;
}

// Once the tournament is over the program plays ordinary games; the crosstable of the finished
// tournament is still there, read from the file the user picks, and opens its kept games.
TEST_F(KeptTournamentGames, AFinishedTournamentsCrosstableComesFromItsFile) {
    PlayFirstGame();
    for (int game = 2; game <= 3; ++game) {
        user->AnswerMessage(ui::AnswerOk, "Вы действительно хотите сдаться?")
            .RunDialog(IDD_GAME_RESULT, [](DialogDriver& d) { d.Click(IDOK); });
        if (game == 3)
            user->RunDialog(IDD_TOURNAMENT_INFO, [](DialogDriver& d) { d.Click(IDC_TI_CLOSE); });
        ui::test::SendCommand(*dlg, IDC_RESIGN);
    }
    ASSERT_TRUE(user->AllStepsTaken());
    ASSERT_EQ(GameMode, GameModeOrdinary);
    Move("e2", "e4");  // a game of the user's own, not saved
    ASSERT_TRUE(MenuEnabled(ID_CROSSTABLE));

    user->AnswerOpenFile("Кубок.cht").RunDialog(IDD_CROSSTABLE, [](DialogDriver& d) {
        auto& crosstable = static_cast<CCrosstableDlg&>(d.dialog());
        EXPECT_EQ(crosstable.Title(), "Турнирная таблица \"Кубок\"");
        d.Click(IDC_CT_HTML);
        for (int py = 0; py < 400; ++py)
            for (int px = 0; px < 800; ++px)
                if (crosstable.GameAt(px, py) == 1) return crosstable.OnLButtonDown(px, py);
        ADD_FAILURE() << "no cell opens game 1";
    });
    user->AnswerSaveFile("итог.html")
        .AnswerMessage(ui::AnswerOk, "Открыть партию 1 для просмотра?")
        .AnswerMessage(ui::AnswerNo, Unsaved)
        .RunDialog(IDD_GAME_RESULT, ReviewTheFirstGame);
    ui::test::SendCommand(*dlg, ID_CROSSTABLE);
    ASSERT_TRUE(user->AllStepsTaken());
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(How_Many_Steps, 4) << "the kept game is on the board";
    EXPECT_EQ(Caption(), "Tavlorex - 01. Белые - Игрок 1, черные - Игрок 2 (партия окончена)");
    // Every game of the finished tournament is in the page: Игрок 3 won both of its games.
    const std::string html = ReadBytes("итог.html");
    EXPECT_NE(html.find("<td>1</td><td class=\"name\">1. Игрок 3</td>"), std::string::npos);
    EXPECT_NE(html.find("<td>3</td><td class=\"name\">Игрок 1</td><td class=\"name\">Игрок "
                        "3</td><td>0–1</td>"),
              std::string::npos);
}

}  // namespace
