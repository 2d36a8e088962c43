// SPDX-License-Identifier: GPL-3.0-or-later
// The scripted user itself: what it answers, what it records, and what it reports as failures.
#include <gtest/gtest.h>

#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/resource.h"

namespace {

using ui::test::ScriptedUser;

// Collects the scripted user's failures instead of failing the test, for the duration of a test.
class CapturedFailures {
public:
    // The reporter is a hook of the class, not of one user, so it serves whichever ScriptedUser is
    // alive. The tests declare this object before their user: it is then destroyed later and still
    // hears what the user's destructor reports.
    CapturedFailures() {
        ScriptedUser::SetFailureReporter([this](const std::string& m) { messages.push_back(m); });
    }
    // The lambda set above holds `this`, so it must be replaced before the object goes. The
    // earlier reporter is not remembered: a fixed one that fails the running test takes its place.
    ~CapturedFailures() {
        ScriptedUser::SetFailureReporter([](const std::string& m) { ADD_FAILURE() << m; });
    }
    std::vector<std::string> messages;
};

TEST(ScriptedUser, AnswersMessagesInOrderAndRecordsThem) {
    ScriptedUser user;
    // The first step names no text and takes whatever message comes; the second also checks the
    // text it answers.
    user.AnswerMessage(ui::AnswerNo).AnswerMessage(ui::AnswerRetry, "Файл x не найден");
    EXPECT_EQ(
        ui::ShowMessage("Сохранить?", "Внимание!", ui::Buttons::YesNoCancel, ui::Icon::Question),
        ui::AnswerNo);
    EXPECT_EQ(
        ui::ShowMessage("Файл x не найден", "Ошибка", ui::Buttons::RetryCancel, ui::Icon::Error),
        ui::AnswerRetry);
    ASSERT_EQ(user.Messages().size(), 2u);
    EXPECT_EQ(user.Messages()[0].text, "Сохранить?");
    EXPECT_EQ(user.Messages()[0].title, "Внимание!");
    EXPECT_EQ(user.Messages()[0].buttons, ui::Buttons::YesNoCancel);
    EXPECT_EQ(user.Messages()[1].icon, ui::Icon::Error);
    EXPECT_TRUE(user.AllStepsTaken());
}

TEST(ScriptedUser, AnswersFileDialogsAndRecordsTheirOptions) {
    ScriptedUser user;
    // Save and open steps stand in one queue and are used up in the order given. A nullopt answer
    // is the user's Cancel, and the caller gets it back as nullopt.
    user.AnswerSaveFile("/tmp/партия.chp").AnswerOpenFile(std::nullopt);
    ui::FileDialogOptions options;
    options.filter = "Позиции игры Chess(*.chp)|*.chp|";
    options.defaultExtension = ".chp";
    options.initialName = "position.chp";
    EXPECT_EQ(ui::ChooseFileToSave(options), std::optional<std::string>("/tmp/партия.chp"));
    EXPECT_EQ(ui::ChooseFileToOpen(options), std::nullopt);
    ASSERT_EQ(user.FileDialogs().size(), 2u);
    EXPECT_TRUE(user.FileDialogs()[0].save);
    EXPECT_FALSE(user.FileDialogs()[1].save);
    EXPECT_EQ(user.FileDialogs()[1].options.initialName, "position.chp");
    EXPECT_EQ(user.FileDialogs()[1].options.defaultExtension, ".chp");
}

TEST(ScriptedUser, RecordsHelpInsteadOfOpeningIt) {
    ScriptedUser user;
    ui::ShowHelpContents();
    ui::ShowHelpTopic(1099);
    // The contents page is recorded as topic 0, a topic by its own number.
    EXPECT_EQ(user.HelpShown(), (std::vector<int>{0, 1099}));
}

struct Unexpected {
    const char* what;
    ui::Buttons buttons;
    ui::Answer fallback;
};

class UnexpectedMessage : public ::testing::TestWithParam<Unexpected> {};

// No step is scripted, so the box must be reported once and still return an answer, or its caller
// would wait for ever.
TEST_P(UnexpectedMessage, FailsTheTestAndTakesTheSafestButton) {
    CapturedFailures failures;
    ScriptedUser user;
    EXPECT_EQ(ui::ShowMessage("Текст", "Заголовок", GetParam().buttons), GetParam().fallback);
    ASSERT_EQ(failures.messages.size(), 1u);
    EXPECT_NE(failures.messages[0].find("unexpected message box \"Заголовок\": \"Текст\""),
              std::string::npos)
        << failures.messages[0];
}

// The fallback is Cancel where the box has it, otherwise No, otherwise Ok: YesNo gives No,
// YesNoCancel gives Cancel. The last argument turns `what` into the end of the test's name, so
// each must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Boxes, UnexpectedMessage,
    ::testing::Values(Unexpected{"ok", ui::Buttons::Ok, ui::AnswerOk},
                      Unexpected{"yesNo", ui::Buttons::YesNo, ui::AnswerNo},
                      Unexpected{"yesNoCancel", ui::Buttons::YesNoCancel, ui::AnswerCancel},
                      Unexpected{"retryCancel", ui::Buttons::RetryCancel, ui::AnswerCancel}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(ScriptedUser, ReportsAWrongTextAnAnswerWithoutButtonAndLeftOverSteps) {
    CapturedFailures failures;
    {
        // The block ends the user's life before the failures are counted, since steps left over
        // are reported only then.
        ScriptedUser user;
        // Each step brings one failure. The first is used up although its text differs; the second
        // answers Yes to a box with only Ok and Cancel, which then returns Cancel; the third waits
        // for a file dialog that is not opened.
        user.AnswerMessage(ui::AnswerOk, "ожидалось")
            .AnswerMessage(ui::AnswerYes)
            .AnswerOpenFile("/x");
        ui::ShowMessage("пришло", "T");
        EXPECT_EQ(ui::ShowMessage("?", "T", ui::Buttons::OkCancel), ui::AnswerCancel);
    }
    ASSERT_EQ(failures.messages.size(), 3u);
    EXPECT_NE(failures.messages[0].find("expected the text \"ожидалось\""), std::string::npos);
    EXPECT_NE(failures.messages[1].find("has no button"), std::string::npos);
    EXPECT_NE(failures.messages[2].find("never came"), std::string::npos);
}

TEST(ScriptedUser, AnUnexpectedDialogFailsAndEndsWithCancel) {
    CapturedFailures failures;
    ScriptedUser user;
    // The step waiting is for a message, so the dialog that comes instead does not match it.
    user.AnswerMessage(ui::AnswerOk);
    ui::Dialog dialog(IDD_ABOUTBOX);
    EXPECT_EQ(dialog.RunModal(), IDCANCEL);
    ASSERT_EQ(failures.messages.size(), 1u);
    EXPECT_NE(failures.messages[0].find("dialog 100"), std::string::npos);
    EXPECT_NE(failures.messages[0].find("expected a message box"), std::string::npos);
    ui::ShowMessage("the step is still there", "T");
}

TEST(ScriptedUser, ADialogLeftOpenByItsScriptFails) {
    CapturedFailures failures;
    ScriptedUser user;
    // The script returns without pressing a button. The modal run then has nothing left to close
    // it, so it reports the dialog and ends as if cancelled.
    user.RunDialog(IDD_ABOUTBOX, [](ui::test::DialogDriver&) {});
    ui::Dialog dialog(IDD_ABOUTBOX);
    EXPECT_EQ(dialog.RunModal(), IDCANCEL);
    ASSERT_EQ(failures.messages.size(), 1u);
    EXPECT_NE(failures.messages[0].find("left open"), std::string::npos);
}

}  // namespace
