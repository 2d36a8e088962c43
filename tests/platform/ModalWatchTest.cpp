// SPDX-License-Identifier: GPL-3.0-or-later
// The watch over the program's own modal windows: a dialog over a window, a message box and a
// file dialog count, nested ones once; the first window's own modal loop does not.
#include <gtest/gtest.h>

#include <string>

#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ModalWatch.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/resource.h"

namespace {

class ModalWatchTest : public testing::Test {
protected:
    void SetUp() override {
        ui::SetModalObserver([this](bool shown) { calls += shown ? "+" : "-"; });
    }
    void TearDown() override { ui::SetModalObserver(nullptr); }

    std::string calls;
    ui::test::ScriptedUser user;
};

TEST_F(ModalWatchTest, DialogsOverAWindowMessagesAndFileDialogsCountAndNestedOnesOnce) {
    ui::Dialog first(IDD_COLOR_CHOICE);
    bool shownInside = false;
    user.RunDialog(IDD_COLOR_CHOICE,
                   [&](ui::test::DialogDriver& outer) {
                       // Under the script the first window's modal run is this step: nothing
                       // is over it yet, so nothing counts.
                       EXPECT_FALSE(ui::ModalWindowShown());
                       ui::Dialog over(IDD_COLOR_CHOICE);
                       over.RunModal();
                       outer.Click(IDOK);
                   })
        .RunDialog(IDD_COLOR_CHOICE,
                   [&](ui::test::DialogDriver& d) {
                       shownInside = ui::ModalWindowShown();
                       ui::ShowMessage("Вопрос", "Внимание!", ui::Buttons::OkCancel);
                       d.Click(IDOK);
                   })
        .AnswerMessage(ui::AnswerOk, "Вопрос", [&] { EXPECT_EQ(calls, "+"); })
        .AnswerMessage(ui::AnswerOk, "Сообщение")
        .AnswerOpenFile(std::nullopt);
    first.RunModal();
    EXPECT_TRUE(shownInside);
    EXPECT_EQ(calls, "+-") << "the message inside the dialog adds no second call";
    ui::ShowMessage("Сообщение", "Внимание!");
    ui::ChooseFileToOpen({});
    EXPECT_EQ(calls, "+-+-+-");
    EXPECT_FALSE(ui::ModalWindowShown());
    EXPECT_TRUE(user.AllStepsTaken());
}

}  // namespace
