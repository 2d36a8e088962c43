// SPDX-License-Identifier: GPL-3.0-or-later
// Tournaments played at the board: the postponed game coming back, and a whole tournament of
// three played by clicks from its creation to its table.

#include "TournamentWindowFixture.h"

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "formats/Cp1251.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>

namespace {

using ui::test::DialogDriver;
using ui::test::ScriptedUser;

// These are the expected wordings of the program's questions, spacing included: the second has no
// space after its first full stop.
const char* const LoadSavedGame = "Загрузить сохраненную партию?";
const char* const Unsaved = "Позиция на доске не сохранена.Сохранить позицию?";

// One combination of the two settings with its outcome: one half-move when the postponed game is
// back on the board, none when a new game starts. Where no question is asked, the answer is not
// used.
struct AutoloadCase {
    const char* name;
    int autoload;
    int ask;
    ui::Answer answer;  // to the question, when it is asked
    int halfMovesAfterLoading;
};

class PostponedGame : public TournamentWindowTest,
                      public testing::WithParamInterface<AutoloadCase> {};

// A game with one half-move is saved under a Cyrillic name and postponed, then the tournament is
// loaded again. The pair is the same in all cases; only the position depends on the settings.
TEST_P(PostponedGame, ComesBackAsTheSettingsSay) {
    const AutoloadCase& c = GetParam();
    ScriptedUser& user = *this->user;
    SaveTheFirstMoveOfACup("партия.chp");
    ui::test::SendCommand(*dlg, ID_POSTPONE_TOURNAMENT);
    ASSERT_EQ(cp1251::ToUtf8(ReadBack("Кубок").GameFileName), "партия.chp")
        << "kept in code page 1251";

    // The settings are changed after postponing and before loading, as it is the load that acts on
    // them.
    Opt[AutoloadPostponedGame] = c.autoload;
    Opt[AskAutoloadPostponedGame] = c.ask;
    user.AnswerOpenFile("Кубок.cht");
    // The question comes only when both settings are on. Scripting it just then lets AllStepsTaken
    // prove that it was really asked.
    if (c.autoload && c.ask) user.AnswerMessage(c.answer, LoadSavedGame);
    ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(How_Many_Steps, c.halfMovesAfterLoading);
    // Squares count from a8 along the ranks, so e4 is 4 * 8 + 4 = 36; a white pawn is 1 and an
    // empty square 0.
    EXPECT_EQ(Chess_Board[36], c.halfMovesAfterLoading == 1 ? 1 : 0) << "the pawn on e4";
    EXPECT_EQ(GameMode, GameModeTournament);
    EXPECT_EQ(Caption(), "Турнир \"Кубок\". Белые - Игрок 1, черные - Игрок 2");
}

// The last case has asking switched on but loading switched off: the first setting decides, and
// nothing is asked.
INSTANTIATE_TEST_SUITE_P(Settings, PostponedGame,
                         testing::Values(AutoloadCase{"AskedAndTaken", 1, 1, ui::AnswerYes, 1},
                                         AutoloadCase{"AskedAndDeclined", 1, 1, ui::AnswerNo, 0},
                                         AutoloadCase{"TakenWithoutAsking", 1, 0, ui::AnswerYes, 1},
                                         AutoloadCase{"NotOffered", 0, 1, ui::AnswerYes, 0}),
                         [](const testing::TestParamInfo<AutoloadCase>& info) {
                             return info.param.name;
                         });

// Even a tournament with no game played names a game file, so the offer is made although no such
// file exists. Accepting it gives a message, and the tournament then starts its first game with an
// empty move count.
TEST_F(TournamentWindowTest, AFreshTournamentOffersTheGameOfItsResetAndSaysWhenItIsMissing) {
    ScriptedUser& user = *this->user;
    WriteTournament("Кубок", FreshTournament(3));
    user.AnswerOpenFile("Кубок.cht")
        .AnswerMessage(ui::AnswerYes, LoadSavedGame)
        .AnswerMessage(ui::AnswerOk, "Отсутствуют файлы нотаций.Загрузка игры невозможна");
    ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(GameMode, GameModeTournament);
    EXPECT_EQ(How_Many_Steps, 0);
}

// A tournament file names its game by a plain name of the working folder; one that points
// elsewhere is not followed.
TEST_F(TournamentWindowTest, AGameNamedOutsideTheWorkingFolderIsNotLoaded) {
    ScriptedUser& user = *this->user;
    // Loading without asking leaves the refusal as the one message to answer in each pass.
    Opt[AutoloadPostponedGame] = 1;
    Opt[AskAutoloadPostponedGame] = 0;
    // An absolute path, a path through the parent folder and the folder itself: none is a plain
    // file name.
    for (const std::string name : {"/tmp/evil.chp", "../x/evil.chp", "."}) {
        TournamentFileContent content = FreshTournament(3);
        content.GameFileName = name;
        WriteTournament("Кубок", content);
        user.AnswerOpenFile("Кубок.cht")
            .AnswerMessage(ui::AnswerOk, "Файл Кубок.cht называет отложенную партию вне рабочей "
                                         "папки:\n" +
                                             name +
                                             "\nОна не загружается, турнир продолжается новой "
                                             "партией.");
        ui::test::SendCommand(*dlg, ID_LOAD_TOURNAMENT);
        EXPECT_TRUE(user.AllStepsTaken()) << name;
        EXPECT_EQ(GameMode, GameModeTournament);
        // The refused name must not become the name of the current game either.
        EXPECT_EQ(GameFileNames[0], "position.chp");
        // Without postponing, the next pass could not load: the load command is disabled in
        // tournament mode.
        ui::test::SendCommand(*dlg, ID_POSTPONE_TOURNAMENT);
        EXPECT_EQ(GameMode, GameModeOrdinary);
    }
}

// The game in the working folder is named by its bare name; a game the file cannot name is not
// postponed.
TEST_F(TournamentWindowTest, APostponedGameIsNamedSoThatItComesBack) {
    ScriptedUser& user = *this->user;
    // The Chinese character has no place in code page 1251, so the tournament file cannot hold
    // this name. The refusal must leave both the mode and the move on the board as they were.
    SaveTheFirstMoveOfACup("партия李.chp");
    user.AnswerMessage(ui::AnswerOk, "Турнир не отложен: партию партия李.chp нельзя указать в "
                                     "файле турнира. Сохраните ее в рабочей папке под именем из "
                                     "русских и латинских букв, цифр и знаков.");
    ui::test::SendCommand(*dlg, ID_POSTPONE_TOURNAMENT);
    EXPECT_EQ(GameMode, GameModeTournament);
    EXPECT_EQ(How_Many_Steps, 1);

    // The game is saved under a full path this time, yet the tournament file must get only the
    // bare name, the form that loading accepts.
    user.AnswerSaveFile((std::filesystem::current_path() / "партия.chp").string());
    ui::test::SendCommand(*dlg, ID_SAVE_GAME);
    ui::test::SendCommand(*dlg, ID_POSTPONE_TOURNAMENT);
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(cp1251::ToUtf8(ReadBack("Кубок").GameFileName), "партия.chp");
}

// Plays every game through the window's own commands and clicks, so results come from real endings
// and not from values set by the test.
class WholeTournament : public TournamentWindowTest {
protected:
    // The summary of a finished game names the pair and the ending; its first button closes it.
    void ExpectSummary(const std::string& players, const std::string& event) {
        // This only queues the script, which runs later when the game ends. The texts are captured
        // by value because the parameters are gone by then.
        user->RunDialog(IDD_GAME_RESULT, [players, event](DialogDriver& d) {
            EXPECT_EQ(d.dialog().GetControl(IDC_RESULT_PLAYERS).Text(), players);
            EXPECT_EQ(d.dialog().GetControl(IDC_RESULT_EVENT).Text(), event);
            // The tournament goes on with its next game: the finished one is not kept.
            EXPECT_FALSE(d.dialog().GetButton(IDC_RESULT_REVIEW).IsEnabled());
            d.Click(IDOK);
        });
    }
};

// Creation, three games and the closing table follow one another without reloading. The third
// player wins twice by mate and the second once, both as Black, and the first loses both games.
TEST_F(WholeTournament, ThreePlayersFromTheDialogToTheTable) {
    ScriptedUser& user = *this->user;
    user.RunDialog(IDD_NEW_TOURNAMENT,
                   [](DialogDriver& d) {
                       // Lowering the count removes players from the end of the list, which is
                       // what the first answer below confirms.
                       d.SetText(IDC_NT_COUNT, "3");
                       ui::TreeView tree = d.dialog().GetTreeView(IDC_NT_TREE);
                       const ui::TreeItem root = tree.GetChildItem(ui::NoTreeItem, 0);
                       // The tree's root is the tournament and its children are the players. Child
                       // 2, counted from 0, is the third player; the other two keep their default
                       // names.
                       d.SelectTreeItem(IDC_NT_TREE, root);
                       d.SetText(IDC_NT_NAME_EDIT, "Блиц");
                       d.Click(IDC_NT_RENAME);
                       d.SelectTreeItem(IDC_NT_TREE, tree.GetChildItem(root, 2));
                       d.SetText(IDC_NT_NAME_EDIT, "Таль");
                       d.Click(IDC_NT_RENAME);
                       d.Click(IDC_NT_FINISH);
                   })
        .AnswerMessage(ui::AnswerOk, "Удалить последних игроков?")
        .AnswerMessage(ui::AnswerOk, "Начать новый турнир сейчас?")
        .AnswerMessage(ui::AnswerNo, LoadSavedGame);
    ui::test::SendCommand(*dlg, ID_NEW_TOURNAMENT);
    ASSERT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(Caption(), "Турнир \"Блиц\". Белые - Участник 1, черные - Участник 2");

    // The summary and the question about saving both come up during the last click of FoolsMate,
    // so they are queued before it. Black mates on move 2, which gives the game to the second
    // player of the pair.
    ExpectSummary("Белые - Участник 1 , черные - Участник 2", "Черными объявлен мат на 2 ходу.");
    user.AnswerMessage(ui::AnswerNo, Unsaved);
    FoolsMate();
    ASSERT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(Caption(), "Турнир \"Блиц\". Белые - Участник 2, черные - Таль");

    ExpectSummary("Белые - Участник 2 , черные - Таль", "Черными объявлен мат на 2 ходу.");
    user.AnswerMessage(ui::AnswerNo, Unsaved);
    FoolsMate();
    ASSERT_TRUE(user.AllStepsTaken());
    EXPECT_EQ(Caption(), "Турнир \"Блиц\". Белые - Участник 1, черные - Таль");

    // White resigns before any move, so the question about saving does not come. The confirmation,
    // the summary and, this being the last game, the table follow in that order.
    user.AnswerMessage(ui::AnswerOk, "Вы действительно хотите сдаться?");
    ExpectSummary("Белые - Участник 1 , черные - Таль",
                  "Белыми произведена сдача партии на 1 ходу.");
    user.RunDialog(IDD_TOURNAMENT_INFO, [](DialogDriver& d) {
        EXPECT_EQ(d.dialog().Title(), "Информация о турнире \"Блиц\"");
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_STATUS).Text(), "Закончен");
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_GAMES).Text(), "3 из 3");
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_LEADER).Text(), "Таль");
        EXPECT_EQ(d.dialog().GetControl(IDC_TI_OUTSIDER).Text(), "Участник 1");
        d.Click(IDC_TI_CLOSE);
    });
    ui::test::SendCommand(*dlg, IDC_RESIGN);
    EXPECT_TRUE(user.AllStepsTaken());

    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(Caption(), "Tavlorex - position");
    const TournamentFileContent file = ReadBack("Блиц");
    EXPECT_EQ(file.Record.TournamentFinished, 1);
    EXPECT_EQ(file.Record.GamesPlayed, 3);
    // Rows are the players in order, a win being 2 and a loss 0. Row 1 beat player 1, row 2 beat
    // both others, and row 0 won nothing; the diagonal stays 0. The comparison covers the first
    // nine results of the file.
    const std::array<int8_t, 9> expected = {0, 0, 0, 2, 0, 0, 2, 2, 0};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), file.Results.begin()));
}

}  // namespace
