// SPDX-License-Identifier: GPL-3.0-or-later
// The kept games of a tournament exported as one PGN file: tags, order, results, the games left
// out, and the game in progress untouched by the reading of the kept ones.

#include "TournamentWindowFixture.h"

#include "engine/kestrune.h"
#include "exchange/ReplayPgnGame.h"
#include "files/SaveGameFiles.h"
#include "formats/SavedPosition.h"
#include "formats/PgnReader.h"
#include "game/GameClock.h"
#include "game/MoveList.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/support/FileBytes.h"

#include <chrono>
#include <filesystem>

namespace {

using tavlorex::test::ReadBytes;

namespace fs = std::filesystem;
using ui::test::DialogDriver;

// Four players, six games; the first five are played, the sixth is the one in progress.
// Game 1: Игрок 1 - Игрок 2 1-0; 2: Игрок 2 - Игрок 3 ½; 3: Игрок 3 - Игрок 4 0-1;
// 4: Игрок 1 - Игрок 3 1-0; 5: Игрок 2 - Игрок 4 ½; 6: Игрок 1 - Игрок 4.
TournamentFileContent ClubTournament() {
    TournamentFileContent content = FreshTournament(4);
    auto result = [&content](int white, int black, int whiteHalfPoints) {
        content.Results[4 * white + black] = static_cast<int8_t>(whiteHalfPoints);
        content.Results[4 * black + white] = static_cast<int8_t>(2 - whiteHalfPoints);
    };
    result(0, 1, 2);
    result(1, 2, 1);
    result(2, 3, 0);
    result(0, 2, 2);
    result(1, 3, 1);
    content.Record.GamesPlayed = 5;
    content.Record.ScheduleDistance = 2;  // game 6: distance 2, index 0
    content.Record.ScheduleIndex = 0;
    content.Record.LastGameRecorded = 1;
    return content;
}

// Everything of the game in progress that reading another game could disturb.
struct GameInProgress {
    SavedPosition position;
    std::vector<std::string> records;
    std::vector<std::string> moveList;
    std::array<std::string, 3> names;
    int savedSteps, mode;

    static GameInProgress Now() {
        GameInProgress game{CapturePosition(), StepRecords, {},
                            GameFileNames,     SavedSteps,  GameMode};
        for (int i = 0; i < MoveListCount(); ++i) game.moveList.push_back(MoveListEntry(i));
        return game;
    }
    bool operator==(const GameInProgress&) const = default;
};

class TournamentPgnExport : public TournamentWindowTest {
protected:
    // The tournament file and its kept games: 1 and 5 sound, 2 damaged, 3 never kept, 4 with
    // records that read but do not fit its position, 6 (not yet played) with files left over.
    void SetUp() override {
        TournamentWindowTest::SetUp();
        Opt[AutoloadPostponedGame] = 0;
        WriteTournament("Клуб", ClubTournament());
        fs::create_directory("Клуб");
        Keep(1, "1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 *", {3, 2});
        Keep(2, "1. d4 d5 *");
        WriteFile("Клуб/02.chp", "2 1 0 0 -2 garbage");
        Keep(4, "1. c4 e5 *");
        // The second half-move now claims to start from an empty square.
        WriteFile("Клуб/04.chr",
                  ReadBytes("Клуб/04.chr").substr(0, ReadBytes("Клуб/04.chr").find('\n') + 1) +
                      "27 35 -1 -1 -1 O\n");
        Keep(5, "[FEN \"4k3/P7/8/8/8/8/8/4K3 w - - 0 1\"]\n1. a8=Q+ Kd7 *");
        Keep(6, "1. h4 *");
        // The day the game was kept, whatever the local time zone.
        const std::chrono::sys_seconds noon =
            std::chrono::sys_days{std::chrono::year{2026} / 12 / 18} + std::chrono::hours{12};
        fs::last_write_time("Клуб/01.chp", fs::file_time_type::clock::from_sys(noon));
    }

    // A game of the tournament's folder, written as the tournament writes a finished game.
    void Keep(int number, const std::string& pgn, const TimeControl& control = {}) {
        std::string refusal;
        ASSERT_TRUE(ReplayPgnGame(ReadPgn(pgn).at(0), 1, refusal)) << refusal;
        StartGameClock(control);
        char base[16];
        std::snprintf(base, sizeof base, "Клуб/%02d", number);
        ASSERT_TRUE(WriteGameCopy(base));
    }

    // Loads the tournament and plays two half-moves of its sixth game.
    void PlayInTournament() {
        user->AnswerMessage(ui::AnswerNo, "Позиция на доске не сохранена.Сохранить позицию?")
            .AnswerOpenFile("Клуб.cht");
        ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
        ASSERT_EQ(GameMode, GameModeTournament);
        Move("d2", "d4");
        Move("g8", "f6");
        ASSERT_EQ(How_Many_Steps, 2);
    }

    static constexpr const char* Skipped =
        ".\nПропущены сыгранные партии:\n"
        "Партия 2 (Игрок 2 - Игрок 3): Файл Клуб/02.chp поврежден. Загрузка игры невозможна.\n"
        "Партия 3 (Игрок 3 - Игрок 4): файлы партии не сохранены в папке Клуб.\n"
        "Партия 4 (Игрок 1 - Игрок 3): Файл Клуб/04.chr поврежден. Загрузка игры невозможна.";
};

TEST_F(TournamentPgnExport, PlayedKeptGamesGoOutInOrderAndTheGameInProgressStays) {
    PlayInTournament();
    const GameInProgress before = GameInProgress::Now();
    user->AnswerSaveFile("клуб.pgn")
        .AnswerMessage(ui::AnswerOk, std::string("В файл клуб.pgn записано партий: 2") + Skipped);
    ui::test::SendCommand(*dlg, ID_EXPORT_TOURNAMENT_PGN);
    ASSERT_TRUE(user->AllStepsTaken());
    EXPECT_TRUE(GameInProgress::Now() == before) << "the game in progress changed";

    const std::string text = ReadBytes("клуб.pgn");
    const std::vector<PgnGame> games = ReadPgn(text);
    ASSERT_EQ(games.size(), 2u) << text;
    EXPECT_EQ(text.substr(0, text.find("\n\n")),
              "[Event \"Клуб\"]\n[Site \"?\"]\n[Date \"2026.12.18\"]\n[Round \"1\"]\n"
              "[White \"Игрок 1\"]\n[Black \"Игрок 2\"]\n[Result \"1-0\"]\n"
              "[TimeControl \"180+2\"]")
        << "a game kept with a clock names its control";
    EXPECT_EQ(games[0].moves, (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}));
    EXPECT_EQ(games[0].result, "1-0") << "the tournament's result, not the game's end";
    EXPECT_EQ(games[1].Tag("Round"), "5");
    EXPECT_EQ(games[1].Tag("White"), "Игрок 2");
    EXPECT_EQ(games[1].Tag("Black"), "Игрок 4");
    EXPECT_EQ(games[1].Tag("Result"), "1/2-1/2");
    EXPECT_EQ(games[1].Tag("FEN"), "4k3/P7/8/8/8/8/8/4K3 w - - 0 1");
    EXPECT_EQ(games[1].Tag("TimeControl"), "") << "kept without a clock";
    EXPECT_EQ(games[1].moves, (std::vector<std::string>{"a8=Q+", "Kd7"}));
    // The program's own import takes every game back.
    for (size_t k = 0; k < games.size(); ++k) {
        std::string refusal;
        EXPECT_TRUE(CheckPgnGame(games[k], static_cast<int>(k + 1), refusal)) << refusal;
    }
}

// The crosstable's button in tournament mode and the menu outside it, for the tournament's file,
// write the same file.
TEST_F(TournamentPgnExport, TheCrosstableAndTheMenuOutsideTournamentsWriteTheSame) {
    PlayInTournament();
    user->RunDialog(IDD_CROSSTABLE,
                    [](DialogDriver& d) {
                        d.Click(IDC_CT_PGN);
                        d.Click(IDC_CT_CLOSE);
                    })
        .AnswerSaveFile("из таблицы.pgn")
        .AnswerMessage(ui::AnswerOk,
                       std::string("В файл из таблицы.pgn записано партий: 2") + Skipped);
    ui::test::SendCommand(*dlg, ID_CROSSTABLE);
    user->AnswerMessage(ui::AnswerNo, "Позиция на доске не сохранена.Сохранить позицию?");
    ui::test::SendCommand(*dlg, ID_POSTPONE_TOURNAMENT);
    ASSERT_EQ(GameMode, GameModeOrdinary);
    ASSERT_TRUE(MenuEnabled(ID_EXPORT_TOURNAMENT_PGN));
    user->AnswerOpenFile("Клуб.cht")
        .AnswerSaveFile("из меню.pgn")
        .AnswerMessage(ui::AnswerOk,
                       std::string("В файл из меню.pgn записано партий: 2") + Skipped);
    ui::test::SendCommand(*dlg, ID_EXPORT_TOURNAMENT_PGN);
    ASSERT_TRUE(user->AllStepsTaken());
    const std::string fromTable = ReadBytes("из таблицы.pgn");
    EXPECT_EQ(ReadPgn(fromTable).size(), 2u);
    EXPECT_EQ(ReadBytes("из меню.pgn"), fromTable);
}

// Nothing to export writes nothing and asks for no file; an existing file is replaced only when
// the user agrees.
TEST_F(TournamentPgnExport, NoFileWithoutGamesOrAgainstTheUsersWill) {
    PlayInTournament();
    WriteFile("клуб.pgn", "мое");
    user->AnswerSaveFile("клуб.pgn")
        .AnswerMessage(ui::AnswerNo, "Файл клуб.pgn уже существует.\nЗаменить его?");
    ui::test::SendCommand(*dlg, ID_EXPORT_TOURNAMENT_PGN);
    EXPECT_EQ(ReadBytes("клуб.pgn"), "мое");

    for (const char* kept : {"Клуб/01.chp", "Клуб/05.chp"}) fs::remove(kept);
    user->AnswerMessage(ui::AnswerOk,
                        "В турнире \"Клуб\" нет сохраненных сыгранных партий: экспортировать "
                        "нечего.\n"
                        "Партия 1 (Игрок 1 - Игрок 2): файлы партии не сохранены в папке Клуб.\n"
                        "Партия 2 (Игрок 2 - Игрок 3): Файл Клуб/02.chp поврежден. Загрузка игры "
                        "невозможна.\n"
                        "Партия 3 (Игрок 3 - Игрок 4): файлы партии не сохранены в папке Клуб.\n"
                        "Партия 4 (Игрок 1 - Игрок 3): Файл Клуб/04.chr поврежден. Загрузка игры "
                        "невозможна.\n"
                        "Партия 5 (Игрок 2 - Игрок 4): файлы партии не сохранены в папке Клуб.");
    ui::test::SendCommand(*dlg, ID_EXPORT_TOURNAMENT_PGN);
    ASSERT_TRUE(user->AllStepsTaken());
    EXPECT_EQ(ReadBytes("клуб.pgn"), "мое");
}

}  // namespace
