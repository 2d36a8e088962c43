// SPDX-License-Identifier: GPL-3.0-or-later
// Tournament mode in the main window: loading, the pairs of the schedule, results, postponing,
// the end of a tournament, the table command and files that are not sound tournaments.

#include "TournamentWindowFixture.h"

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "game/GameActions.h"
#include "formats/Cp1251.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tournament/TournamentResult.h"
#include "tournament/TournamentState.h"

#include <string>
#include <vector>

namespace {

using ui::test::DialogDriver;
using ui::test::ScriptedUser;

// Mate, Resign and Draw go into Check, White and Black into BlackOrWhite. After a mate or a
// resignation the side to move is the loser, so Mate with Black to move is a win for White. For a
// draw the side makes no difference to the result.
constexpr int Mate = 3, Resign = 4, Draw = 5, White = 1, Black = 0;

// Most tests here skip playing moves: they load a tournament file through the menu command, set a
// game's ending directly and then compare the caption, the menu and the file read back.
class TournamentMode : public TournamentWindowTest {
protected:
    void SetUp() override {
        TournamentWindowTest::SetUp();
        // The postponed game is offered only where a test asks for it.
        Opt[AutoloadPostponedGame] = 0;
    }

    // Chooses the file in the open dialog of "&Загрузить турнир".
    void Load(ScriptedUser& user, const std::string& path) {
        // The answer is queued before the command is sent, because the file is asked for while the
        // command is being handled.
        user.AnswerOpenFile(path);
        ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
    }

    // Ends the game on the board as the game's end does: the result, then a new game.
    void EndGame(int check, int sideToMove) {
        // RecordTournamentResult takes no arguments, so the ending and the side to move must be in
        // the globals before the call. The result is recorded before LeaveGame hands the board to
        // the next game.
        Check = check;
        BlackOrWhite = sideToMove;
        RecordTournamentResult();
        LeaveGame(NewGame);
    }

    // Players are numbered from 1 in captions but from 0 in the results table: "Игрок 1" is row 0
    // and column 0.
    std::string PairCaption(const std::string& tournament, int white, int black) const {
        return "Турнир \"" + tournament + "\". Белые - Игрок " + std::to_string(white) +
               ", черные - Игрок " + std::to_string(black);
    }
};

// The chosen path lies in a folder other than the one WriteTournament wrote to. Loading still
// succeeds, so only the file's name is used and the working folder supplies the file.
TEST_F(TournamentMode, LoadingStartsTheNextPairFromTheWorkingFolder) {
    WriteTournament("Кубок", FreshTournament(4));
    ScriptedUser& user = *this->user;
    Load(user, "/nowhere/else/Кубок.cht");
    ASSERT_EQ(user.FileDialogs().size(), 1u);
    const ui::FileDialogOptions& options = user.FileDialogs()[0].options;
    EXPECT_FALSE(user.FileDialogs()[0].save);
    EXPECT_EQ(options.filter, "Турниры игры Chess(*.cht)|*.cht|");
    EXPECT_EQ(options.defaultExtension, ".cht");

    EXPECT_EQ(GameMode, GameModeTournament);
    EXPECT_EQ(TournamentName, "Кубок");
    EXPECT_EQ(Caption(), PairCaption("Кубок", 1, 2));
    for (int command : {ID_TOURNAMENT_TABLE, ID_POSTPONE_TOURNAMENT})
        EXPECT_TRUE(MenuEnabled(command)) << command;
    // While a tournament runs, the commands that would put another game or another tournament in
    // its place are disabled.
    for (int command :
         {ID_NEW_GAME, ID_LOAD_GAME, ID_PLAY_HUMAN, ID_NEW_TOURNAMENT, ID_LOAD_TOURNAMENT})
        EXPECT_FALSE(MenuEnabled(command)) << command;
}

// An empty answer stands for a cancelled file dialog; mode and caption must both stay those of
// ordinary games.
TEST_F(TournamentMode, CancellingTheFileDialogStaysInOrdinaryGames) {
    ScriptedUser& user = *this->user;
    user.AnswerOpenFile(std::nullopt);
    ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(Caption(), "Tavlorex - position");
}

// The schedule runs by distance, then by index: white is index + 1 and black is index + distance +
// 2. Three players give 1-2 and 2-3 at distance 0, then 1-3 at distance 1, three games in all.
TEST_F(TournamentMode, EveryResultMovesOnToTheNextPairUntilTheTableCloses) {
    WriteTournament("Кубок", FreshTournament(3));
    ScriptedUser& user = *this->user;
    Load(user, "Кубок.cht");
    EndGame(Mate, Black);  // 1 beats 2
    EXPECT_EQ(Caption(), PairCaption("Кубок", 2, 3));
    EndGame(Draw, White);
    EXPECT_EQ(Caption(), PairCaption("Кубок", 1, 3));
    // The file is read in mid-tournament: each result has to reach it at the end of its game,
    // without waiting for a postponement.
    const TournamentFileContent before = ReadBack("Кубок");
    EXPECT_EQ(before.Record.GamesPlayed, 2);
    EXPECT_EQ(before.Record.LastGameRecorded, 1);
    // A result stands at row * players + column, seen from the row's player. The win of 1 over 2
    // is at 0 * 3 + 1 = 1; the draw of 2 and 3 is at both 5 and 7.
    EXPECT_EQ(before.Results[0 * 3 + 1], ResultWin);
    EXPECT_EQ(before.Results[1 * 3 + 2], ResultDraw);
    EXPECT_EQ(before.Results[2 * 3 + 1], ResultDraw);

    // The table opens by itself inside the last EndGame, so its script has to be ready beforehand.
    // Player 3 leads with a draw and a win, 1 + 2 = 3 half-points, against 2 for player 1 and 1
    // for player 2.
    user.RunDialog(IDD_TOURNAMENT_INFO, [](DialogDriver& d) {
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_STATUS).Text(), "Закончен");
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_GAMES).Text(), "3 из 3");
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_LEADER).Text(), "Игрок 3");
        d.Click(IDC_TI_CLOSE);
    });
    EndGame(Resign, White);  // 1 resigns against 3
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(user.DialogsRun(), std::vector<int>{IDD_TOURNAMENT_INFO}) << "shown once";
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(Caption(), "Tavlorex - position");
    EXPECT_TRUE(MenuEnabled(ID_NEW_GAME));
    const TournamentFileContent after = ReadBack("Кубок");
    EXPECT_EQ(after.Record.GamesPlayed, 3);
    EXPECT_EQ(after.Record.TournamentFinished, 1);
    EXPECT_EQ(after.Results[2 * 3 + 0], ResultWin);
    EXPECT_EQ(after.Results[0 * 3 + 2], ResultLoss);
}

TEST_F(TournamentMode, LoadingAFinishedTournamentShowsItsTableAndReturns) {
    TournamentFileContent finished = FreshTournament(3);
    // With three players the last distance is 1, so distance 2 lies past the end of the schedule
    // and names no pair. Loading must therefore show the table instead of starting a game.
    finished.Record.ScheduleDistance = 2;
    finished.Record.GamesPlayed = 3;
    finished.Record.TournamentFinished = 1;
    finished.Record.LastGameRecorded = 1;
    WriteTournament("Финал", finished);
    ScriptedUser& user = *this->user;
    user.AnswerOpenFile("Финал.cht").RunDialog(IDD_TOURNAMENT_INFO, [](DialogDriver& d) {
        EXPECT_EQ(d.dialog().Title(), "Информация о турнире \"Финал\"");
        d.Click(IDC_TI_CLOSE);
    });
    ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(Caption(), "Tavlorex - position");
}

// The place in the schedule must survive the file: after one game of four players it is distance
// 0, index 1, which is again the pair 2-3.
TEST_F(TournamentMode, PostponingAndLoadingAgainResumesTheSamePair) {
    WriteTournament("Кубок", FreshTournament(4));
    ScriptedUser& user = *this->user;
    Load(user, "Кубок.cht");
    EndGame(Mate, Black);
    ASSERT_EQ(Caption(), PairCaption("Кубок", 2, 3));
    ui::test::SendCommand(*dlg, ID_POSTPONE_TOURNAMENT);
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(Caption(), "Tavlorex - position");
    const TournamentFileContent postponed = ReadBack("Кубок");
    EXPECT_EQ(postponed.Record.ScheduleDistance, 0);
    EXPECT_EQ(postponed.Record.ScheduleIndex, 1);
    // Postponing leaves this flag at 0, whereas it is 1 in a file written after a recorded result.
    // The game already played still counts in GamesPlayed.
    EXPECT_EQ(postponed.Record.LastGameRecorded, 0);
    EXPECT_EQ(postponed.Record.GamesPlayed, 1);
    EXPECT_EQ(postponed.Results[0 * 4 + 1], ResultWin);
    EXPECT_EQ(postponed.GameFileName, "position.chp");

    Load(user, "Кубок.cht");
    EXPECT_EQ(GameMode, GameModeTournament);
    EXPECT_EQ(Caption(), PairCaption("Кубок", 2, 3));
    EXPECT_TRUE(user.AllStepsTaken());
}

TEST_F(TournamentMode, PostponingAnUnsavedGameOffersToSaveItAndResetsWhateverTheAnswer) {
    WriteTournament("Кубок", FreshTournament(3));
    user->AnswerOpenFile("Кубок.cht");
    ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
    // One move is enough to make the position unsaved, which brings up the question on postponing.
    Move("e2", "e4");
    // Cancel does not stop the postponement: the moves are still cleared, the mode still becomes
    // ordinary and the unfinished game is not recorded as a result.
    user->AnswerMessage(ui::AnswerCancel, "Позиция на доске не сохранена.Сохранить позицию?");
    ui::test::SendCommand(*dlg, ID_POSTPONE_TOURNAMENT);
    ASSERT_EQ(user->Messages().size(), 1u);
    EXPECT_EQ(user->Messages()[0].buttons, ui::Buttons::YesNoCancel) << "asked in ordinary games";
    EXPECT_EQ(How_Many_Steps, 0);
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(ReadBack("Кубок").Record.LastGameRecorded, 0);
}

// Five players make 5 * 4 / 2 = 10 games. Closing the table in mid-tournament returns to the game
// in progress, unlike the table shown after the last one.
TEST_F(TournamentMode, TheTableCommandShowsTheTournament) {
    WriteTournament("Кубок", FreshTournament(5));
    ScriptedUser& user = *this->user;
    Load(user, "Кубок.cht");
    EndGame(Mate, Black);
    user.RunDialog(IDD_TOURNAMENT_INFO, [](DialogDriver& d) {
        EXPECT_EQ(d.dialog().Title(), "Информация о турнире \"Кубок\"");
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_STATUS).Text(), "Продолжается");
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_GAMES).Text(), "1 из 10");
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_LEADER).Text(), "Игрок 1");
        d.Click(IDC_TI_CLOSE);
    });
    ui::test::SendCommand(*dlg, ID_TOURNAMENT_TABLE);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(GameMode, GameModeTournament);
}

// One way to spoil a sound file. The name becomes part of the test's name, so it may hold only
// letters, digits and underscores; apply edits the bytes in place.
struct Damage {
    const char* name;
    void (*apply)(std::vector<unsigned char>&);
};

// The file of a fresh tournament of three under keys of zero: every value stands as it is.
std::vector<unsigned char> PlainFile() {
    return EncodeTournamentFile(FreshTournament(3), TournamentFileKeys{},
                                [] { return static_cast<unsigned char>(0); });
}

// Offsets in PlainFile: the count at 46, the first name length at 48, results after three
// names of 7 characters.
constexpr size_t Results = 48 + 3 * (4 + 7);

class DamagedTournament : public TournamentMode, public testing::WithParamInterface<Damage> {};

// The old tournament differs from the damaged one in name and number of players, and its draw
// makes the results differ from a fresh table. A load that replaced even part of the data before
// finding the damage would show.
TEST_P(DamagedTournament, IsRefusedAndTheLastTournamentStaysAsItWas) {
    // A tournament played and postponed: its data stays in memory.
    WriteTournament("Старый", FreshTournament(5));
    ScriptedUser& user = *this->user;
    Load(user, "Старый.cht");
    EndGame(Draw, White);
    ui::test::SendCommand(*dlg, ID_POSTPONE_TOURNAMENT);
    // Copies are taken after postponing, since that command itself may change the record.
    const TournamentRecord record = Tournament;
    const auto names = ParticipantNames;
    const auto results = ResultsTable;

    std::vector<unsigned char> bytes = PlainFile();
    GetParam().apply(bytes);
    WriteFile("Кубок.cht", std::string(bytes.begin(), bytes.end()));
    // No text is given for the message, because the wording may depend on the damage; only the
    // file's name and the title are checked below.
    user.AnswerOpenFile("Кубок.cht").AnswerMessage(ui::AnswerOk);
    ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);

    EXPECT_TRUE(user.AllStepsTaken());
    // The count covers the whole test, so the earlier postponement of a game without moves must
    // have asked nothing.
    ASSERT_EQ(user.Messages().size(), 1u);
    EXPECT_NE(user.Messages()[0].text.find("Кубок.cht"), std::string::npos) << "names the file";
    EXPECT_EQ(user.Messages()[0].title, "Внимание!");
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(Caption(), "Tavlorex - position");
    EXPECT_EQ(TournamentName, "Старый");
    for (int f = 0; f < TournamentRecord::FieldCount; ++f)
        EXPECT_EQ(Tournament.Field(f), record.Field(f)) << "field " << f;
    EXPECT_EQ(ParticipantNames, names);
    EXPECT_EQ(ResultsTable, results);
}

// Each case breaks one rule. Setting byte 49 to 0x10 turns the first name's length from 7 into 7 +
// 4096 = 4103, far past the end, and four bytes of 0xFF make it -1. Results start at 48 + 33 = 81;
// the value 3 at 82 exceeds a win, which is 2, and a cut at 85 leaves four of the nine results.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTournament,
    testing::Values(
        Damage{"Empty", [](std::vector<unsigned char>& f) { f.clear(); }},
        Damage{"EndsInTheHeader", [](std::vector<unsigned char>& f) { f.resize(30); }},
        Damage{"TwoParticipants", [](std::vector<unsigned char>& f) { f[46] = 2; }},
        Damage{"FourteenParticipants", [](std::vector<unsigned char>& f) { f[46] = 14; }},
        Damage{"NegativeNameLength",
               [](std::vector<unsigned char>& f) { f[48] = f[49] = f[50] = f[51] = 0xFF; }},
        Damage{"NameBeyondTheFile", [](std::vector<unsigned char>& f) { f[49] = 0x10; }},
        Damage{"ResultOutOfRange", [](std::vector<unsigned char>& f) { f[Results + 1] = 3; }},
        Damage{"EndsInTheResults", [](std::vector<unsigned char>& f) { f.resize(Results + 4); }}),
    [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
