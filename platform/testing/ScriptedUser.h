// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scripted user for tests: while a ScriptedUser exists, no message box, file dialog or
// modal dialog waits for a person. Each one takes the next step of the script instead, in the
// order the steps were given; what was shown is recorded. A message box, file dialog or dialog
// that the script does not expect at that point fails the test with a clear message (and is
// answered with Cancel where it has one). Steps left over when the ScriptedUser goes away fail
// the test too. Help requests are recorded, never opened.
//
// Modal dialogs are driven through the same handlers that real input reaches: the dialog is
// built and initialised as usual, the step's function then acts on it, and RunModal returns the
// code the dialog ended with.
//
//     #include "platform/testing/ScriptedUserGTest.h"   // failures become GoogleTest failures
//
//     TEST(LeaveGame, AsksBeforeLeavingAnUnsavedGame) {
//         ui::test::ScriptedUser user;
//         user.AnswerMessage(ui::AnswerCancel)
//             .RunDialog(IDD_COLOR_CHOICE, [](ui::test::DialogDriver& d) {
//                 d.Click(IDC_COLOR_BLACK);
//                 EXPECT_EQ(d.dialog().GetButton(IDC_COLOR_BLACK).GetCheck(), 1);
//                 d.Click(IDOK);
//             });
//         ... run the code under test ...
//         ASSERT_EQ(user.Messages().size(), 1u);
//         EXPECT_EQ(user.Messages()[0].title, "Внимание!");
//     }
//
// A dialog that the step's function leaves open is a failure; it is then ended with IDCANCEL.
//
// Windows made with Dialog::Create() (the main window in tests) take input from outside with
// ClickAt, PressKey and SendCommand below, and can be grabbed to an image.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "res/DialogTemplate.h"

namespace ui::test {

// Acts on a dialog under a script as a user would.
class DialogDriver {
public:
    explicit DialogDriver(Dialog& dialog) : dialog_(dialog) {}
    Dialog& dialog() { return dialog_; }

    // Types the text into an edit or a combo box's edit field (replacing what was there).
    void SetText(int id, const std::string& utf8);
    // Clicks a push button, check box or radio button (automatic boxes change their check).
    void Click(int id);
    // Checks or unchecks a check box or radio button by clicking it when it differs.
    void SetCheck(int id, bool checked);
    // Chooses an item of a list box, a combo box (its list then closes) or a tab control.
    void Select(int id, int index);
    // Clicks a tree item.
    void SelectTreeItem(int id, TreeItem item);
    // Presses an up-down arrow: delta -1 the upper one, +1 the lower one.
    void Arrow(int id, int delta);
    // Drags a slider's thumb to pos and lets go.
    void SlideTo(int id, int pos);
    // Presses a key on the focused control (Enter, Escape, F1, arrows ...).
    void PressKey(int key, std::uint32_t modifiers = 0);
    // Gives the focus to a control.
    void Focus(int id);
    // Chooses a menu command.
    void Command(int id);
    // Clicks the window's close box (the dialog's OnClose decides).
    void CloseBox();
    // Ends the dialog with `code` directly, as its own code would.
    void End(int code);

private:
    Dialog& dialog_;
};

struct ShownMessage {
    std::string text, title;
    Buttons buttons;
    Icon icon;
};

struct ShownFileDialog {
    bool save;
    FileDialogOptions options;  // owner cleared
};

class ScriptedUser {
public:
    ScriptedUser();
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // ---- Steps, taken in this order ------------------------------------------------------
    // The next message box gets this answer (when expectedText is given, it must be the text).
    // `whileShown` runs while the box is up, before the answer (to change a file, say).
    ScriptedUser& AnswerMessage(Answer answer, std::string expectedText = {},
                                std::function<void()> whileShown = {});
    // The next open / save file dialog returns this path (nothing: cancelled).
    ScriptedUser& AnswerOpenFile(std::optional<std::string> path);
    ScriptedUser& AnswerSaveFile(std::optional<std::string> path);
    // The next modal dialog must be `templateId`; `act` drives it and must end it.
    ScriptedUser& RunDialog(int templateId, std::function<void(DialogDriver&)> act);

    // ---- What was shown ------------------------------------------------------------------
    const std::vector<ShownMessage>& Messages() const;
    const std::vector<ShownFileDialog>& FileDialogs() const;
    const std::vector<int>& DialogsRun() const;      // template ids in the order they ran
    const std::vector<int>& HelpShown() const;       // topic ids; 0 for the contents
    const std::vector<Sound>& SoundsPlayed() const;  // recorded; none reaches the speakers
    bool AllStepsTaken() const;

    // Where failures go: by default to the error output, then the test program stops.
    // ScriptedUserGTest.h sends them to GoogleTest instead.
    static void SetFailureReporter(std::function<void(const std::string&)> reporter);
    static ScriptedUser* Current();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// While it lives, dialogs built with `t.id` use this template instead of the program's (for
// tests of the platform and of control behaviour on a template of the test's own).
class TemplateForTests {
public:
    explicit TemplateForTests(const res::DialogTemplate& t);
    ~TemplateForTests();
    TemplateForTests(const TemplateForTests&) = delete;
    TemplateForTests& operator=(const TemplateForTests&) = delete;

private:
    const res::DialogTemplate& template_;
};

// ---- Input into a window made with Dialog::Create() ----------------------------------------
// A left click (press and release) at client coordinates.
void ClickAt(Dialog& dialog, int x, int y);
// A key press through the dialog's PreTranslateKey, its accelerators and its own keys.
void PressKey(Dialog& dialog, int key, std::uint32_t modifiers = 0);
// Characters typed one by one into whatever has the focus (the client area takes them as
// characters without a key code).
void TypeText(Dialog& dialog, const std::string& utf8);
// A menu command, as if chosen in the menu (greyed items do nothing, as with the mouse).
void SendCommand(Dialog& dialog, int command);
// The desktop's close request (the close box).
void CloseWindow(Dialog& dialog);
// Paints the dialog's client area into an image and writes it as PNG; false on failure.
bool GrabClient(Dialog& dialog, const std::string& pngPath);
// The colour of one pixel of the client area as it is painted now.
Colour ClientPixel(Dialog& dialog, int x, int y);

// The client area as its window shows it now, in device pixels (a finer screen has more of
// them than logical ones): the window is painted whole, so the client lies where it lies in it.
struct DevicePixels {
    int width = 0, height = 0;
    std::vector<Colour> pixels;  // row by row
    // The colour at x, y; 0xFF000000 (no colour of the 0x00BBGGRR layout) outside.
    Colour At(int x, int y) const;
};
DevicePixels GrabClientDevicePixels(Dialog& dialog);

}  // namespace ui::test
