// SPDX-License-Identifier: GPL-3.0-or-later
// Dialogs built from templates and driven by the scripted user.
#include <gtest/gtest.h>

#include "platform/Dialog.h"
#include "platform/testing/ScriptedUserGTest.h"
#include "res/Accelerators.h"
#include "res/resource.h"

namespace {

// A small dialog over the colour choice template that records what its handlers saw.
class ColourProbe : public ui::Dialog {
public:
    // Handlers are attached in the constructor, before the dialog's window exists; the buttons
    // themselves are first touched in OnInitDialog.
    ColourProbe() : Dialog(IDD_COLOR_CHOICE) {
        HandleCommand(IDC_COLOR_WHITE, [this] { clicks += "W"; });
        HandleCommand(IDC_COLOR_BLACK, [this] { clicks += "B"; });
    }
    bool OnInitDialog() override {
        // Checks the button from the program, which sends no command: the first test finds only
        // its two clicks, BW, in the record.
        GetButton(IDC_COLOR_WHITE).SetCheck(1);
        return true;
    }
    std::string clicks;
};

TEST(ScriptedDialog, ClicksReachTheHandlersAndTheRadioGroupStaysExclusive) {
    ui::test::ScriptedUser user;
    // The script is handed over before RunModal, which does not return until the dialog ends. It
    // must therefore finish by ending the dialog, here with OK.
    user.RunDialog(IDD_COLOR_CHOICE, [](ui::test::DialogDriver& d) {
        d.Click(IDC_COLOR_BLACK);
        EXPECT_EQ(d.dialog().GetButton(IDC_COLOR_BLACK).GetCheck(), 1);
        EXPECT_EQ(d.dialog().GetButton(IDC_COLOR_WHITE).GetCheck(), 0);
        d.Click(IDC_COLOR_WHITE);
        EXPECT_EQ(d.dialog().GetButton(IDC_COLOR_BLACK).GetCheck(), 0);
        d.Click(IDOK);
    });
    ColourProbe dlg;
    EXPECT_EQ(dlg.RunModal(), IDOK);
    EXPECT_EQ(dlg.clicks, "BW");
    // Shows that the script ran for this dialog, and just once.
    EXPECT_EQ(user.DialogsRun(), std::vector<int>{IDD_COLOR_CHOICE});
}

// The arrow keys choose within a radio group, wrapping at its ends, and leave its OK alone.
TEST(ScriptedDialog, ArrowKeysChooseTheNextRadioButtonOfTheGroup) {
    struct Step {
        int key;
        int checked;
    };
    const Step steps[] = {{res::KeyDown, IDC_COLOR_BLACK},
                          {res::KeyDown, IDC_COLOR_WHITE},
                          {res::KeyUp, IDC_COLOR_BLACK},
                          {res::KeyLeft, IDC_COLOR_WHITE},
                          {res::KeyRight, IDC_COLOR_BLACK}};
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_COLOR_CHOICE, [&](ui::test::DialogDriver& d) {
        d.Focus(IDC_COLOR_WHITE);
        for (const Step& step : steps) {
            d.PressKey(step.key);
            const int other = step.checked == IDC_COLOR_WHITE ? IDC_COLOR_BLACK : IDC_COLOR_WHITE;
            EXPECT_EQ(d.dialog().GetButton(step.checked).GetCheck(), 1) << step.key;
            EXPECT_EQ(d.dialog().GetButton(other).GetCheck(), 0) << step.key;
        }
        d.PressKey(res::KeyEnter);
    });
    ColourProbe dlg;
    EXPECT_EQ(dlg.RunModal(), IDOK);
    EXPECT_EQ(dlg.clicks, "BWBWB");
}

TEST(ScriptedDialog, EscapeEndsTheDialogWithCancel) {
    ui::test::ScriptedUser user;
    user.RunDialog(IDD_COLOR_CHOICE, [](ui::test::DialogDriver& d) { d.PressKey(res::KeyEscape); });
    ColourProbe dlg;
    EXPECT_EQ(dlg.RunModal(), IDCANCEL);
}

// One way to end the dialog and the code RunModal must then return. The action is a plain function
// pointer, so the lambdas in the table cannot capture anything.
struct EndCase {
    const char* what;
    void (*end)(ui::test::DialogDriver&);
    int code;
};

class EndingADialog : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndingADialog, GivesTheCodeOfTheWayItEnded) {
    ui::test::ScriptedUser user;
    // The action is the whole script, so each case has to end the dialog by itself.
    user.RunDialog(IDD_COLOR_CHOICE, GetParam().end);
    ColourProbe dlg;
    EXPECT_EQ(dlg.RunModal(), GetParam().code);
}

// The last argument names each case after its what text, which may therefore hold only letters,
// digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Ways, EndingADialog,
    ::testing::Values(
        EndCase{"okButton", [](ui::test::DialogDriver& d) { d.Click(IDOK); }, IDOK},
        EndCase{"enterOnTheButton",
                [](ui::test::DialogDriver& d) {
                    // With the focus on OK, Enter presses the focused button itself; the next case
                    // starts from a radio button and reaches OK as the default.
                    d.Focus(IDOK);
                    d.PressKey(res::KeyEnter);
                },
                IDOK},
        // The colour dialog's radio buttons are the desktop's own: Enter presses OK at once.
        EndCase{"enterOnARadioButton",
                [](ui::test::DialogDriver& d) {
                    d.Focus(IDC_COLOR_WHITE);
                    d.PressKey(res::KeyEnter);
                },
                IDOK},
        EndCase{"closeBox", [](ui::test::DialogDriver& d) { d.CloseBox(); }, IDCANCEL},
        EndCase{"direct", [](ui::test::DialogDriver& d) { d.End(7); }, 7}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
