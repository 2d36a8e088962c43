// SPDX-License-Identifier: GPL-3.0-or-later
// The new-tournament dialog, driven by the scripted user from the main window's command.

#include "TournamentWindowFixture.h"

#include "engine/kestrune.h"
#include "game/GameState.h"
#include "formats/Cp1251.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settings/OptionIndex.h"
#include "tests/support/FileBytes.h"
#include "tournament/TournamentState.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using tavlorex::test::ReadUnsignedBytes;

using ui::test::DialogDriver;
using ui::test::ScriptedUser;

// The tournament is the tree's single top-level item, and the participants are its children.
ui::TreeItem Root(DialogDriver& d) {
    return d.dialog().GetTreeView(IDC_NT_TREE).GetChildItem(ui::NoTreeItem, 0);
}

// Participants are numbered from 1 as the user sees them, while child indices start at 0.
ui::TreeItem Participant(DialogDriver& d, int displayNumber) {
    return d.dialog().GetTreeView(IDC_NT_TREE).GetChildItem(Root(d), displayNumber - 1);
}

// Lists the participants in tree order without the tournament itself, so one comparison checks
// their number, order and names.
std::vector<std::string> Names(DialogDriver& d) {
    ui::TreeView tree = d.dialog().GetTreeView(IDC_NT_TREE);
    std::vector<std::string> names;
    for (int k = 0; k < tree.GetChildCount(Root(d)); ++k)
        names.push_back(tree.GetItemText(tree.GetChildItem(Root(d), k)));
    return names;
}

// These are the names the dialog gives to participants nobody has renamed, numbered from 1.
std::vector<std::string> DefaultNames(int n) {
    std::vector<std::string> names;
    for (int k = 1; k <= n; ++k) names.push_back("Участник " + std::to_string(k));
    return names;
}

std::string Text(DialogDriver& d, int id) { return d.dialog().GetControl(id).Text(); }

// The item has to be selected first: selecting it puts its present name into the edit field, which
// would overwrite a text entered earlier.
void Rename(DialogDriver& d, ui::TreeItem item, const std::string& text) {
    d.SelectTreeItem(IDC_NT_TREE, item);
    d.SetText(IDC_NT_NAME_EDIT, text);
    d.Click(IDC_NT_RENAME);
}

// The names follow the arrow, not the sign: Up passes -1 and yet raises the count.
constexpr int Up = -1, Down = +1;

class NewTournamentDialog : public TournamentWindowTest {
protected:
    // Opens the dialog with the menu command and lets act drive it; the message boxes that
    // come up meanwhile get the answers in order.
    void Run(ScriptedUser& user, std::function<void(DialogDriver&)> act,
             const std::vector<std::pair<ui::Answer, std::string>>& answers = {}) {
        // The dialog's steps and the answers are queued before the command is sent, because the
        // command opens the dialog and needs them at once.
        user.RunDialog(IDD_NEW_TOURNAMENT, std::move(act));
        for (const auto& [answer, text] : answers) user.AnswerMessage(answer, text);
        ui::test::SendCommand(*dlg, ID_NEW_TOURNAMENT);
        // This fails when an expected dialog or message box did not come up, so a list of answers
        // also states which questions must be asked.
        EXPECT_TRUE(user.AllStepsTaken());
    }
};

TEST_F(NewTournamentDialog, OpensWithTheDefaultNumberOfParticipants) {
    // The setting is changed before the command is sent, since the dialog takes its starting count
    // from it.
    Opt[DefaultParticipants] = 5;
    ScriptedUser& user = *this->user;
    Run(user, [](DialogDriver& d) {
        ui::TreeView tree = d.dialog().GetTreeView(IDC_NT_TREE);
        EXPECT_EQ(tree.GetChildCount(ui::NoTreeItem), 1);
        EXPECT_EQ(tree.GetItemText(Root(d)), "Турнир");
        EXPECT_EQ(tree.GetSelectedItem(), Root(d));
        EXPECT_EQ(Names(d), DefaultNames(5));
        EXPECT_EQ(Text(d, IDC_NT_COUNT), "5");
        EXPECT_EQ(Text(d, IDC_NT_NAME_EDIT), "Турнир");
        EXPECT_EQ(d.dialog().GetComboBox(IDC_NT_SCHEME).GetCurSel(), 0);
        EXPECT_EQ(Text(d, IDC_NT_SCHEME), "Простая");
        // With this variable set, the test also saves a picture of the dialog with the tree
        // expanded. The checks before it are the same either way.
        if (const char* dir = std::getenv("TAVLOREX_SCREENSHOTS")) {
            tree.Expand(Root(d), true);
            ui::test::GrabClient(d.dialog(), std::string(dir) + "/new-tournament.png");
        }
        d.Click(IDC_NT_CANCEL);
    });
    EXPECT_EQ(GameMode, GameModeOrdinary);
    // The path is relative, so it is the current folder that must hold no tournament file after
    // Cancel.
    EXPECT_FALSE(std::filesystem::exists("Турнир.cht"));
}

TEST_F(NewTournamentDialog, ArrowsStepTheCountAfterConfirmation) {
    Opt[DefaultParticipants] = 5;
    ScriptedUser& user = *this->user;
    Run(user,
        [](DialogDriver& d) {
            // The answers are used up in order. The first Up is cancelled and leaves 5, the second
            // gives 6, Down gives 5 again, and typing 3 removes two more participants.
            d.Arrow(IDC_NT_COUNT_SPIN, Up);
            EXPECT_EQ(Text(d, IDC_NT_COUNT), "5") << "Cancel keeps the count";
            EXPECT_EQ(Names(d), DefaultNames(5));
            d.Arrow(IDC_NT_COUNT_SPIN, Up);
            EXPECT_EQ(Text(d, IDC_NT_COUNT), "6");
            EXPECT_EQ(Names(d), DefaultNames(6));
            d.Arrow(IDC_NT_COUNT_SPIN, Down);
            EXPECT_EQ(Names(d), DefaultNames(5));
            d.SetText(IDC_NT_COUNT, "3");
            // At the lower limit the arrow does nothing and asks nothing: the four answers were
            // used by the steps before.
            d.Arrow(IDC_NT_COUNT_SPIN, Down);
            EXPECT_EQ(Text(d, IDC_NT_COUNT), "3") << "no fewer than three";
            EXPECT_EQ(Names(d), DefaultNames(3));
            d.Click(IDC_NT_CANCEL);
        },
        {{ui::AnswerCancel, "Добавить новых игроков?"},
         {ui::AnswerOk, "Добавить новых игроков?"},
         {ui::AnswerOk, "Удалить последних игроков?"},
         {ui::AnswerOk, "Удалить последних игроков?"}});
    for (const ui::test::ShownMessage& m : user.Messages()) {
        EXPECT_EQ(m.title, "Подтверждение");
        EXPECT_EQ(m.buttons, ui::Buttons::OkCancel);
        EXPECT_EQ(m.icon, ui::Icon::Question);
    }
}

TEST_F(NewTournamentDialog, NoMoreThanThirteen) {
    ScriptedUser& user = *this->user;
    Run(user,
        [](DialogDriver& d) {
            // Typing a larger count asks once for all the added participants together, not once
            // for each.
            d.SetText(IDC_NT_COUNT, "13");
            EXPECT_EQ(Names(d), DefaultNames(13));
            // Only one answer is queued, and the typed count has used it, so the arrow at the
            // upper limit must not ask anything.
            d.Arrow(IDC_NT_COUNT_SPIN, Up);
            EXPECT_EQ(Text(d, IDC_NT_COUNT), "13");
            EXPECT_EQ(Names(d).size(), 13u);
            d.Click(IDC_NT_CANCEL);
        },
        {{ui::AnswerOk, "Добавить новых игроков?"}});
}

TEST_F(NewTournamentDialog, AnInvalidCountDisablesNamingUntilItIsValidAgain) {
    Opt[DefaultParticipants] = 5;
    ScriptedUser& user = *this->user;
    Run(user,
        [](DialogDriver& d) {
            Rename(d, Participant(d, 5), "Сидоров");
            // 2 and 14 lie just outside the range of 3 to 13. 65541 is 65536 + 5, so it would pass
            // for a valid 5 if the count were cut to 16 bits.
            for (const char* invalid : {"2", "14", "", "абв", "65541"}) {
                d.SetText(IDC_NT_COUNT, invalid);
                for (int id : {IDC_NT_NAME_EDIT, IDC_NT_RENAME, IDC_NT_TREE})
                    EXPECT_FALSE(d.dialog().GetControl(id).IsEnabled()) << invalid << " " << id;
            }
            // The participants are compared with the last valid count, 5, so the question about
            // removing comes up only here and not at the invalid entries.
            d.SetText(IDC_NT_COUNT, "4");
            for (int id : {IDC_NT_NAME_EDIT, IDC_NT_RENAME, IDC_NT_TREE})
                EXPECT_TRUE(d.dialog().GetControl(id).IsEnabled()) << id;
            EXPECT_EQ(Names(d), DefaultNames(4)) << "the renamed last participant goes too";
            // The name given to the fifth participant was dropped with the item, so adding one
            // again starts from the default.
            d.SetText(IDC_NT_COUNT, "5");
            EXPECT_EQ(Names(d), DefaultNames(5)) << "and comes back with the default name";
            d.Click(IDC_NT_CANCEL);
        },
        {{ui::AnswerOk, "Удалить последних игроков?"}, {ui::AnswerOk, "Добавить новых игроков?"}});
}

struct RenameCase {
    // It becomes part of the test's name, so it must be unique and consist of ASCII letters,
    // digits or underscores.
    const char* name;
    int item;  // 0 the tournament, k participant k
    std::string text;
    std::string message;  // empty: none
    std::string result;   // the item's text afterwards
};

class Renaming : public NewTournamentDialog, public testing::WithParamInterface<RenameCase> {};

TEST_P(Renaming, FollowsTheNamingRules) {
    const RenameCase& c = GetParam();
    ScriptedUser& user = *this->user;
    std::vector<std::pair<ui::Answer, std::string>> answers;
    // A case without a message queues no answer, and one with a message fails in Run if the box
    // never appears.
    if (!c.message.empty()) answers.push_back({ui::AnswerOk, c.message});
    Run(
        user,
        [&c](DialogDriver& d) {
            const ui::TreeItem item = c.item == 0 ? Root(d) : Participant(d, c.item);
            // Every case starts with participant 4 renamed, so that a clash with a changed name
            // can be tested as well as one with a default name.
            Rename(d, Participant(d, 4), "Петров");
            // The rename above left participant 4 selected, so the item under test has to be
            // selected now.
            d.SelectTreeItem(IDC_NT_TREE, item);
            EXPECT_EQ(Text(d, IDC_NT_NAME_EDIT),
                      d.dialog().GetTreeView(IDC_NT_TREE).GetItemText(item))
                << "selecting an item shows its name";
            d.SetText(IDC_NT_NAME_EDIT, c.text);
            d.Click(IDC_NT_RENAME);
            // After a refusal the tree must still show the old name, whatever the edit field
            // holds.
            EXPECT_EQ(d.dialog().GetTreeView(IDC_NT_TREE).GetItemText(item), c.result);
            d.Click(IDC_NT_CANCEL);
        },
        answers);
    for (const ui::test::ShownMessage& m : user.Messages()) {
        EXPECT_EQ(m.title, "Внимание!");
        EXPECT_EQ(m.icon, ui::Icon::Warning);
    }
}

const std::string Duplicate = "Совпадения имен недопустимы!";
const std::string Empty = "Имя (название) должно быть инициализировано!";
// Only the tournament's name is held to this rule, as it becomes part of a path. Participants'
// names are merely stored inside the file.
const std::string NotAFileName = "Название турнира станет именем его файла и не может содержать "
                                 "символы \"/\" и \"\\\", две точки подряд и управляющие символы "
                                 "и не может начинаться с точки!";
const std::string NotStorable = "Имя содержит символы, которые нельзя сохранить в файле турнира!";

// The duplicate rule works one way only: a participant may take the tournament's name, but the
// tournament may not take a participant's. Keeping one's own name is no duplicate. A tab is
// refused for both, with a different message for each, and a single dot inside a tournament's name
// is allowed.
INSTANTIATE_TEST_SUITE_P(
    Rules, Renaming,
    testing::Values(
        RenameCase{"NewName", 2, "Иванов", "", "Иванов"},
        RenameCase{"OwnNameAgain", 4, "Петров", "", "Петров"},
        RenameCase{"NameOfAnother", 3, "Участник 1", Duplicate, "Участник 3"},
        RenameCase{"NameOfARenamedOne", 1, "Петров", Duplicate, "Участник 1"},
        RenameCase{"EmptyChangesNothing", 2, "", Empty, "Участник 2"},
        RenameCase{"ParticipantMayBeCalledLikeTheTournament", 2, "Турнир", "", "Турнир"},
        RenameCase{"NotInTheCodePage", 2, "李", NotStorable, "Участник 2"},
        RenameCase{"ParticipantWithTab", 2, "Ива\tнов", NotStorable, "Участник 2"},
        RenameCase{"TournamentName", 0, "Кубок.1", "", "Кубок.1"},
        RenameCase{"TournamentNamedLikeAParticipant", 0, "Петров", Duplicate, "Турнир"},
        RenameCase{"TournamentEmpty", 0, "", Empty, "Турнир"},
        RenameCase{"TournamentWithParentFolder", 0, "../Кубок", NotAFileName, "Турнир"},
        RenameCase{"TournamentWithSlash", 0, "дом/Кубок", NotAFileName, "Турнир"},
        RenameCase{"TournamentWithBackslash", 0, "C:\\Кубок", NotAFileName, "Турнир"},
        RenameCase{"TournamentTwoDots", 0, "..", NotAFileName, "Турнир"},
        RenameCase{"TournamentOneDot", 0, ".", NotAFileName, "Турнир"},
        RenameCase{"TournamentWithControlCharacter", 0, "Ку\tбок", NotAFileName, "Турнир"}),
    [](const testing::TestParamInfo<RenameCase>& info) { return info.param.name; });

TEST_F(NewTournamentDialog, AnInvalidCountAtFinishWritesNothing) {
    ScriptedUser& user = *this->user;
    Run(user,
        [](DialogDriver& d) {
            d.SetText(IDC_NT_COUNT, "2");
            // The focus is moved away first, so that finding it on the count afterwards proves
            // that the dialog put it back.
            d.Focus(IDC_NT_SCHEME);
            // Each click on Finish with a bad count brings up two boxes, the count message and
            // then the check of the field, so two clicks use all four answers.
            d.Click(IDC_NT_FINISH);
            EXPECT_TRUE(d.dialog().IsOpen());
            EXPECT_TRUE(d.dialog().GetControl(IDC_NT_COUNT).HasFocus());
            // The text begins with a valid number, so a conversion that stops at the first other
            // character would accept it as 5.
            d.SetText(IDC_NT_COUNT, "5 игроков");
            d.Click(IDC_NT_FINISH);
            EXPECT_TRUE(d.dialog().IsOpen()) << "only a whole number closes the dialog";
            d.Click(IDC_NT_CANCEL);
        },
        {{ui::AnswerOk, "Число игроков должно быть от 3 до 13!"},
         {ui::AnswerOk, "Введите целое число от 3 до 13."},
         {ui::AnswerCancel, "Число игроков должно быть от 3 до 13!"},
         {ui::AnswerOk, "Введите целое число от 3 до 13."}});
    // This has to stop the test on a wrong number, because the lines below index the messages.
    ASSERT_EQ(user.Messages().size(), 4u);
    EXPECT_EQ(user.Messages()[0].buttons, ui::Buttons::OkCancel);
    EXPECT_EQ(user.Messages()[0].icon, ui::Icon::Warning);
    // The check of the field follows the count message and keeps the dialog open.
    EXPECT_EQ(user.Messages()[1].title, "Tavlorex");
    EXPECT_EQ(user.Messages()[1].buttons, ui::Buttons::Ok);
    EXPECT_EQ(user.Messages()[1].icon, ui::Icon::Warning);
    EXPECT_FALSE(std::filesystem::exists("Турнир.cht"));
}

TEST_F(NewTournamentDialog, FinishingWritesTheTournamentAndStartsIt) {
    Opt[DefaultParticipants] = 4;
    ScriptedUser& user = *this->user;
    Run(user,
        [](DialogDriver& d) {
            // The name contains a dot to check that it comes through whole, both when the file is
            // read back and in the window's caption.
            Rename(d, Root(d), "Кубок.1");
            Rename(d, Participant(d, 1), "Иванов");
            // Finish asks two questions here. Declining the saved game still starts the
            // tournament, as the mode and the caption show below.
            d.Click(IDC_NT_FINISH);
            EXPECT_FALSE(d.dialog().IsOpen());
        },
        {{ui::AnswerOk, "Начать новый турнир сейчас?"},
         {ui::AnswerNo, "Загрузить сохраненную партию?"}});
    ASSERT_EQ(user.Messages().size(), 2u);
    EXPECT_EQ(user.Messages()[0].title, "Новый турнир");
    EXPECT_EQ(user.Messages()[0].buttons, ui::Buttons::OkCancel);

    const TournamentFileContent file = ReadBack("Кубок.1");
    EXPECT_EQ(file.Record.ParticipantCount, 4);
    EXPECT_EQ(file.Record.GamesPlayed, 0);
    EXPECT_EQ(file.Record.LastGameRecorded, 0);
    EXPECT_EQ(file.Record.AutoloadSetting, Opt[AutoloadPostponedGame]);
    // The file holds names in code page 1251, so they are converted before they are compared with
    // the UTF-8 text here. Index 0 is participant 1.
    EXPECT_EQ(cp1251::ToUtf8(file.Names[0]), "Иванов");
    EXPECT_EQ(cp1251::ToUtf8(file.Names[3]), "Участник 4");
    EXPECT_EQ(file.GameFileName, "position.chp");

    EXPECT_EQ(GameMode, GameModeTournament);
    // The first game pairs participant 1 as White with participant 2 as Black.
    EXPECT_EQ(Caption(), "Турнир \"Кубок.1\". Белые - Иванов, черные - Участник 2");
    EXPECT_EQ(PlayComputer, 0);
}

TEST_F(NewTournamentDialog, ATournamentNotStartedNowWaitsToBeLoaded) {
    ScriptedUser& user = *this->user;
    // Declining to start comes after the file is written, so the tournament exists on disk while
    // the program stays in its ordinary mode.
    Run(user, [](DialogDriver& d) { d.Click(IDC_NT_FINISH); },
        {{ui::AnswerCancel, "Начать новый турнир сейчас?"},
         {ui::AnswerOk,
          "Чтобы начать турнир, выберите пункт \"Загрузить турнир\" главного меню."}});
    ASSERT_EQ(user.Messages().size(), 2u);
    EXPECT_EQ(user.Messages()[1].title, "Отложенный турнир");
    EXPECT_EQ(user.Messages()[1].icon, ui::Icon::Information);
    EXPECT_TRUE(std::filesystem::exists("Турнир.cht"));
    EXPECT_EQ(GameMode, GameModeOrdinary);
    EXPECT_EQ(Caption(), "Tavlorex - position");
}

TEST_F(NewTournamentDialog, DecliningToOverwriteKeepsTheOldFile) {
    WriteTournament("Турнир", FreshTournament(7));
    // The whole file is kept for comparison, so that even a rewrite changing a single byte would
    // be noticed.
    const std::vector<unsigned char> before = ReadUnsignedBytes("Турнир.cht");
    ScriptedUser& user = *this->user;
    Run(user,
        [](DialogDriver& d) {
            d.Click(IDC_NT_FINISH);
            // Refusing to overwrite closes the dialog too, without offering to start a tournament.
            EXPECT_FALSE(d.dialog().IsOpen());
        },
        {{ui::AnswerCancel, "Турнир с указанным именем уже существует.Перезаписать?"}});
    EXPECT_EQ(user.Messages()[0].title, "Внимание!");
    EXPECT_EQ(user.Messages()[0].icon, ui::Icon::Question);
    EXPECT_EQ(ReadUnsignedBytes("Турнир.cht"), before);
    EXPECT_EQ(GameMode, GameModeOrdinary);
}

TEST_F(NewTournamentDialog, OverwritesWithoutAQuestionWhenTheSettingSaysSo) {
    WriteTournament("Турнир", FreshTournament(7));
    // With this setting at 0 the existing file is replaced without asking, so the question about
    // starting is the first one to appear.
    Opt[AskOverwriteTournament] = 0;
    Opt[DefaultParticipants] = 3;
    ScriptedUser& user = *this->user;
    // This switches off the question about loading a saved game, which would otherwise need an
    // answer of its own.
    Opt[AutoloadPostponedGame] = 0;
    Run(user, [](DialogDriver& d) { d.Click(IDC_NT_FINISH); },
        {{ui::AnswerOk, "Начать новый турнир сейчас?"}});
    // The old file had seven participants, so reading three proves that it was replaced.
    EXPECT_EQ(ReadBack("Турнир").Record.ParticipantCount, 3);
}

TEST_F(NewTournamentDialog, CancelAndEscapeWriteNothing) {
    ScriptedUser& user = *this->user;
    // Two dialogs are queued, one for each of the commands below: the first is left by its button,
    // the second by the Escape key.
    user.RunDialog(IDD_NEW_TOURNAMENT, [](DialogDriver& d) { d.Click(IDC_NT_CANCEL); })
        .RunDialog(IDD_NEW_TOURNAMENT, [](DialogDriver& d) { d.PressKey(res::KeyEscape); });
    ui::test::SendCommand(*dlg, ID_NEW_TOURNAMENT);
    ui::test::SendCommand(*dlg, ID_NEW_TOURNAMENT);
    EXPECT_TRUE(user.AllStepsTaken());
    EXPECT_FALSE(std::filesystem::exists("Турнир.cht"));
    EXPECT_EQ(GameMode, GameModeOrdinary);
}

TEST_F(NewTournamentDialog, AFailedWriteKeepsTheProgramAndWritesNothing) {
    // A folder in the file's place cannot be replaced by the file.
    std::filesystem::create_directories("Турнир.cht/inside");
    ScriptedUser& user = *this->user;
    // The folder counts as an existing tournament, so the overwrite question comes first. The
    // write then fails, and giving up the retry leads to the final notice.
    Run(user, [](DialogDriver& d) { d.Click(IDC_NT_FINISH); },
        {{ui::AnswerOk, "Турнир с указанным именем уже существует.Перезаписать?"},
         {ui::AnswerCancel, ""},
         {ui::AnswerOk, ""}});
    ASSERT_EQ(user.Messages().size(), 3u);
    EXPECT_EQ(user.Messages()[1].buttons, ui::Buttons::RetryCancel);
    // Only the file's name is looked for in the text, so the rest of the message may change
    // without failing the test.
    EXPECT_NE(user.Messages()[1].text.find("Турнир.cht"), std::string::npos);
    EXPECT_NE(user.Messages()[2].text.find("Турнир не сохранен"), std::string::npos);
    // The failed write must not have removed or replaced what stood in the file's place.
    EXPECT_TRUE(std::filesystem::is_directory("Турнир.cht"));
    EXPECT_EQ(GameMode, GameModeOrdinary);
}

TEST_F(NewTournamentDialog, ContextHelpNamesTheControlsTopic) {
    // A label leads to the same topic as the field it describes: the count and its label both give
    // 1099.
    const std::vector<std::pair<int, int>> topics = {
        {IDC_NT_COUNT_LABEL, 1099}, {IDC_NT_COUNT, 1099},        {IDC_NT_NAMES_LABEL, 1100},
        {IDC_NT_NAME_EDIT, 1100},   {IDC_NT_SCHEME_LABEL, 1101}, {IDC_NT_SCHEME, 1101},
        {IDC_NT_COUNT_SPIN, 1105},  {IDC_NT_TREE, 1037},         {IDC_NT_RENAME, 1106},
        {IDC_NT_FINISH, 1109},      {IDC_NT_CANCEL, 1108}};
    ScriptedUser& user = *this->user;
    Run(user, [&topics](DialogDriver& d) {
        for (const auto& [control, topic] : topics)
            EXPECT_EQ(d.dialog().HelpTopicFor(control), topic) << control;
        // F1 opens the topic of the control that has the focus, so these two presses give 1099 and
        // then 1037.
        d.Focus(IDC_NT_COUNT);
        d.PressKey(res::KeyF1);
        d.Focus(IDC_NT_TREE);
        d.PressKey(res::KeyF1);
        d.Click(IDC_NT_CANCEL);
    });
    // The list holds just the two key presses, in order. Asking for the topics in the loop above
    // opens no help.
    EXPECT_EQ(user.HelpShown(), (std::vector<int>{1099, 1037}));
}

}  // namespace
