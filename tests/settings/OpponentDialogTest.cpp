// SPDX-License-Identifier: GPL-3.0-or-later
// "Соперник компьютера": the external engine chosen, asked what it is, its strength and time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/Accelerators.h"
#include "res/resource.h"
#include "settingsdialogs/SettingsCommands.h"
#include "tests/external/ScriptedEngineFiles.h"
#include "settings/ProgramOptions.h"
#include "tests/settings/SettingsFixture.h"
#include "tests/support/RunEvents.h"
#include "tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using ui::test::DialogDriver;

// The engines here are small scripts, so each test decides what a program answers, or that it does
// not. The dialog's results are read from ProgramOpt, which the tests also set beforehand when the
// dialog is to open in a certain state.
class OpponentDialog : public settings_test::SettingsTest {
protected:
    // A scripted UCI engine in the test's folder under `name`, answering "uci" with `script`.
    std::string Engine(const std::string& name, std::vector<std::string> script) {
        // Each line of the engine's file starts with the command it reacts to, so "say uciok"
        // becomes "uci say uciok". In the scripts below, "say" prints a line and "exit" ends the
        // program.
        for (std::string& line : script) line = "uci " + line;
        return tavlorex::test::InstallScriptedEngine(folder_.Path(), name, script);
    }

    // The menu command, with `act` driving its dialog.
    void RunDialog(std::function<void(DialogDriver& dialog)> act) {
        // The script is queued first because OpponentCommand returns only when the dialog has
        // closed. For the same reason `act` may capture the caller's locals by reference.
        user.RunDialog(IDD_OPPONENT, act);
        OpponentCommand();
    }

    // What the dialog says of the chosen program, once the program has answered.
    static std::string Note(DialogDriver& page) {
        ui::Control note = page.dialog().GetControl(IDC_OP_IDENTITY);
        // The program answers through the event loop, so events must run while waiting. The wait
        // ends at any text other than this one, which must therefore match the dialog's waiting
        // text exactly; otherwise Note would return too early.
        tavlorex::test::RunEventsUntil([&] { return note.Text() != "Движок запускается..."; });
        return note.Text();
    }
    static bool Enabled(DialogDriver& page, int id) {
        return page.dialog().GetControl(id).IsEnabled();
    }

    // Holds the engine scripts, apart from the settings store in the fixture's `folder`.
    const tavlorex::test::TemporaryFolder folder_{"tavlorex-opponent"};
    ui::test::ScriptedUser user;
};

TEST_F(OpponentDialog, ChoosesAnEngineThatSaysWhatItOffersAndApplyKeepsIt) {
    const std::string engine = Engine(
        "scripted",
        {"say id name Scripted 1.0", "say option name UCI_LimitStrength type check default false",
         "say option name UCI_Elo type spin default 1350 min 1350 max 2850",
         "say option name Skill Level type spin default 20 min 0 max 20", "say uciok"});
    RunDialog([&](DialogDriver& page) {
        EXPECT_EQ(page.dialog().GetButton(IDC_OP_BUILT_IN).GetCheck(), 1);
        for (int id : {IDC_OP_PATH, IDC_OP_BROWSE, IDC_OP_LIMIT, IDC_OP_ELO, IDC_OP_TIME})
            EXPECT_FALSE(Enabled(page, id)) << id;
        page.Click(IDC_OP_EXTERNAL);
        EXPECT_TRUE(Enabled(page, IDC_OP_PATH));
        EXPECT_TRUE(Enabled(page, IDC_OP_TIME));
        // The rating stays off for now: the limit is not ticked, and no engine has yet said that
        // it takes a rating.
        EXPECT_FALSE(Enabled(page, IDC_OP_ELO));
        page.SetText(IDC_OP_PATH, engine);
        // Both ranges come from the min and max of the engine's options. Waiting here also matters
        // for the next steps, as the strength controls depend on what the engine has answered.
        EXPECT_EQ(Note(page), "Scripted 1.0:\nрейтинг Эло 1350 - 2850, уровень 0 - 20");
        page.Click(IDC_OP_LIMIT);
        EXPECT_TRUE(Enabled(page, IDC_OP_ELO));
        EXPECT_TRUE(Enabled(page, IDC_OP_SKILL));
        page.SetText(IDC_OP_ELO, "1800");
        page.SetText(IDC_OP_SKILL, "7");
        page.SetText(IDC_OP_TIME, "5");
        page.Click(IDOK);
    });
    EXPECT_EQ(ProgramOpt.numbers[PlayExternalEngine], 1);
    EXPECT_EQ(ProgramOpt.texts[ExternalEnginePath], engine);
    EXPECT_EQ(ProgramOpt.numbers[ExternalLimitStrength], 1);
    EXPECT_EQ(ProgramOpt.numbers[ExternalElo], 1800);
    EXPECT_EQ(ProgramOpt.numbers[ExternalSkill], 7);
    EXPECT_EQ(ProgramOpt.numbers[ExternalMoveSeconds], 5);

    // Opened again it shows them; Cancel puts back what was changed.
    const ProgramOptions kept = ProgramOpt;
    // The copy holds all the options, so the comparison after Cancel also notices a change in one
    // this script does not touch.
    RunDialog([&](DialogDriver& page) {
        EXPECT_EQ(page.dialog().GetButton(IDC_OP_EXTERNAL).GetCheck(), 1);
        EXPECT_EQ(page.dialog().GetControl(IDC_OP_PATH).Text(), engine);
        EXPECT_EQ(page.dialog().GetControl(IDC_OP_ELO).Text(), "1800");
        EXPECT_EQ(Note(page), "Scripted 1.0:\nрейтинг Эло 1350 - 2850, уровень 0 - 20");
        page.SetText(IDC_OP_PATH, "/nowhere/engine");
        page.SetText(IDC_OP_TIME, "60");
        page.Click(IDC_OP_BUILT_IN);
        page.Click(IDCANCEL);
    });
    EXPECT_EQ(ProgramOpt, kept);
}

TEST_F(OpponentDialog, F1OpensTheTopicOfTheControlsGroup) {
    // These two are set so that the dialog opens with the controls of the external engine enabled;
    // a disabled control could not take the focus for F1.
    ProgramOpt.numbers[PlayExternalEngine] = 1;
    ProgramOpt.numbers[ExternalLimitStrength] = 1;
    RunDialog([&](DialogDriver& page) {
        for (int id : {IDC_OP_BROWSE, IDC_OP_ELO, IDC_OP_TIME}) {
            page.Focus(id);
            page.PressKey(res::KeyF1);
        }
        page.Click(IDCANCEL);
    });
    // A control without a topic of its own shows its group's: the browse button that of the path,
    // the rating that of the limit, while the time has its own.
    EXPECT_EQ(user.HelpShown(), (std::vector<int>{IDC_OP_PATH, IDC_OP_LIMIT, IDC_OP_TIME}));
}

TEST_F(OpponentDialog, SaysWhyAProgramDoesNotServe) {
    // The file exists but is not executable, which sets it apart from the missing one.
    std::ofstream(folder_ / "text") << "no program\n";
    const struct {
        std::string path, note;
    } cases[] = {
        {"", "Выберите программу движка."},
        {(folder_ / "missing").string(), "Программа не найдена."},
        {(folder_ / "text").string(), "Файл нельзя запустить как программу."},
        {folder_.Path().string(), "Это папка, а не программа."},
        {Engine("mute", {"exit 0"}), "Программа не отвечает как движок UCI."},
        {Engine("plain", {"say id name Plain", "say uciok"}), "Plain: силу ограничить нельзя"},
        {Engine("skilled",
                {"say option name Skill Level type spin default 3 min 1 max 9", "say uciok"}),
         "Движок без имени:\nуровень 1 - 9"},
    };
    ProgramOpt.numbers[PlayExternalEngine] = 1;
    RunDialog([&](DialogDriver& page) {
        // All the paths are tried in one open dialog, each replacing the one before. The last must
        // be a program that answers, because the OK below would otherwise bring up a message no
        // step is waiting for.
        for (const auto& c : cases) {
            page.SetText(IDC_OP_PATH, c.path);
            EXPECT_EQ(Note(page), c.note) << c.path;
        }
        page.Click(IDOK);
    });
}

TEST_F(OpponentDialog, OkKeepsTheDialogOpenOverAProgramItFoundUnusable) {
    const ProgramOptions before = ProgramOpt;
    const std::string good = Engine("good", {"say id name Good", "say uciok"});
    const std::string missing = (folder_ / "missing").string(), mute = Engine("mute", {"exit 0"});
    // The message repeats the note between the program's path and the advice; with no path there
    // is nothing to name, so it has a wording of its own.
    const struct {
        std::string path, note, message;
    } cases[] = {
        {"", "Выберите программу движка.",
         "Не выбрана программа внешнего движка.\n\nВыберите программу движка или встроенный "
         "движок."},
        {missing, "Программа не найдена.",
         "Программа движка: " + missing +
             "\nПрограмма не найдена.\n\nВыберите другую программу движка или встроенный "
             "движок."},
        {mute, "Программа не отвечает как движок UCI.",
         "Программа движка: " + mute +
             "\nПрограмма не отвечает как движок UCI.\n\nВыберите другую программу движка или "
             "встроенный движок."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // The accepted runs at the end of each case change the options, so the next case has to
        // start from the saved ones again.
        ProgramOpt = before;
        RunDialog([&](DialogDriver& page) {
            page.Click(IDC_OP_EXTERNAL);
            page.SetText(IDC_OP_PATH, c.path);
            EXPECT_EQ(Note(page), c.note);
            // OK shows its message before Click returns, so the answer must be waiting by then.
            user.AnswerMessage(ui::AnswerOk);
            // The user records messages across all the cases, so only the growth counts: the first
            // case goes from 0 to 1, the second from 1 to 2.
            const std::size_t shown = user.Messages().size();
            page.Click(IDOK);
            ASSERT_EQ(user.Messages().size(), shown + 1);
            EXPECT_EQ(user.Messages().back().text, c.message);
            EXPECT_TRUE(page.dialog().IsOpen());
            // A refused OK leaves the dialog open, so the script has to close it itself or the
            // user would report it as left open.
            page.Click(IDCANCEL);
        });
        EXPECT_EQ(ProgramOpt, before);

        // The built-in engine, or a program that answers, is taken.
        for (const bool builtIn : {true, false}) {
            RunDialog([&](DialogDriver& page) {
                page.Click(IDC_OP_EXTERNAL);
                page.SetText(IDC_OP_PATH, c.path);
                EXPECT_EQ(Note(page), c.note);
                if (builtIn) {
                    // With the built-in engine chosen the path is not held against the user, and
                    // it is kept as typed even though it cannot be used.
                    page.Click(IDC_OP_BUILT_IN);
                } else {
                    page.SetText(IDC_OP_PATH, good);
                    EXPECT_EQ(Note(page), "Good: силу ограничить нельзя");
                }
                page.Click(IDOK);
            });
            EXPECT_EQ(ProgramOpt.numbers[PlayExternalEngine], builtIn ? 0 : 1);
            EXPECT_EQ(ProgramOpt.texts[ExternalEnginePath], builtIn ? c.path : good);
        }
    }
}

// A program still asked what it is has not shown that it serves: OK waits for its answer.
TEST_F(OpponentDialog, OkWaitsForTheProgramToAnswer) {
    const ProgramOptions before = ProgramOpt;
    const std::string slow = Engine("slow", {"say id name Slow"});  // never says uciok
    RunDialog([&](DialogDriver& page) {
        page.Click(IDC_OP_EXTERNAL);
        page.SetText(IDC_OP_PATH, slow);
        // The text is read directly, since Note would wait for an answer that this engine does not
        // give.
        ASSERT_EQ(page.dialog().GetControl(IDC_OP_IDENTITY).Text(), "Движок запускается...");
        user.AnswerMessage(ui::AnswerOk);
        page.Click(IDOK);
        ASSERT_EQ(user.Messages().size(), 1u);
        EXPECT_EQ(user.Messages().back().text,
                  "Программа движка: " + slow +
                      "\nПрограмма еще не ответила.\n\nПодождите ее ответа или выберите "
                      "встроенный движок.");
        EXPECT_TRUE(page.dialog().IsOpen());
        page.Click(IDCANCEL);
    });
    // Neither the refused OK nor the typed path may leave a trace once the dialog is cancelled.
    EXPECT_EQ(ProgramOpt, before);
}

TEST_F(OpponentDialog, OffersTheProgramsOwnEngineFirstAndTheSystemsEngines) {
    ProgramOpt.numbers[PlayExternalEngine] = 1;
    RunDialog([&](DialogDriver& page) {
        ui::ComboBox paths = page.dialog().GetComboBox(IDC_OP_PATH);
        ASSERT_GE(paths.GetCount(), 2);
        EXPECT_EQ(paths.GetItemText(0), ui::ProgramFolder() + "/kestrune-uci");
        std::vector<std::string> items;
        for (int i = 0; i < paths.GetCount(); ++i) items.push_back(paths.GetItemText(i));
        // Only the first place in the list is fixed, so the system's engine is looked for anywhere
        // in it.
        EXPECT_NE(std::ranges::find(items, "/usr/games/stockfish"), items.end());
        page.Select(IDC_OP_PATH, 0);
        // Choosing an entry writes the path to the options at once, without waiting for OK.
        EXPECT_EQ(ProgramOpt.texts[ExternalEnginePath], ui::ProgramFolder() + "/kestrune-uci");
        // This starts the real engine, not a script, so it must stand in the program's folder. The
        // version is joined into the text when compiling, so the engine has to give the same
        // version as this test was built with.
        EXPECT_EQ(Note(page), "Kestrune " TAVLOREX_VERSION ": силу ограничить нельзя");
        page.Click(IDOK);
    });
}

}  // namespace
