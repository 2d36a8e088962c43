// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog templates as data: one template per dialog, with its controls in creation order (which
// is also the Tab order and decides the radio-button groups). Rectangles are in dialog units;
// the platform layer converts them to pixels (x 1.5 px per unit, y 1.625 px per unit).
//
// Adding a dialog is one new file res/dialogs/<id>_<Name>.cpp, nothing else:
//
//     #include "res/DialogTemplate.h"
//     #include "res/resource.h"
//     using namespace res;
//     DIALOG_TEMPLATE(154_ColorChoice) {
//         IDD_COLOR_CHOICE, "Выберите цвет ваших фигур", 127, 74, Caption | ModalFrame, 0,
//         {
//             {IDC_STATIC, GroupBox, {10, 7, 60, 40}, "Цвет"},
//             {IDC_COLOR_WHITE, RadioButton, {17, 18, 45, 10}, "Белый", Group | TabStop},
//             {IDC_COLOR_BLACK, RadioButton, {17, 31, 45, 10}, "Черный"},
//             {IDOK, PushButton, {76, 11, 40, 14}, "OK", DefaultButton | Group | TabStop},
//         }};
//
// The build collects every file of res/dialogs/ and finds its template by the name in
// DIALOG_TEMPLATE, which must be the file's base name.

#include <cstdint>
#include <string>
#include <vector>

namespace res {

enum ControlKind {
    PushButton,   // text, or a bitmap with the Bitmap flag
    CheckBox,     // automatic check box
    RadioButton,  // automatic radio button; a group starts at a control with the Group flag
    GroupBox,
    StaticText,
    Picture,      // shows the bitmap named by the text: a name ("IDB_BITBACK") or a number ("155")
    IconPicture,  // shows the 32 x 32 icon whose number is the text ("128")
    Edit,
    ListBox,
    ComboBox,  // drop-down list, or with the Editable flag a combo box with an edit field
    Slider,    // trackbar, horizontal unless Vertical; range 0..100 until set
    UpDown,    // two arrow buttons; AutoBuddy takes the control before it as its buddy
    TreeView,
    TabControl,
};

// Style flags of dialogs.
enum DialogStyle : std::uint32_t {
    Caption = 1u << 0,     // title bar
    SystemMenu = 1u << 1,  // close box (and the window menu the desktop offers)
    MinimizeBox = 1u << 2,
    ModalFrame = 1u << 3,
    ContextHelp = 1u << 4,  // the dialog answers F1 with the topic of the focused control
    ChildPage = 1u << 5,    // a child dialog without frame, created hidden inside another
    AppWindow = 1u << 6,    // has its own entry in the desktop's task bar
    // Its controls, other than push buttons, up-downs and tab controls, are of the program's
    // own control classes, which turn Enter into Tab.
    EnterMovesFocus = 1u << 7,
};

// Style flags of controls (the ones that do not apply to a kind are ignored).
enum ControlStyle : std::uint32_t {
    Disabled = 1u << 0,
    Hidden = 1u << 1,
    Group = 1u << 2,  // starts a radio-button group
    TabStop = 1u << 3,
    Border = 1u << 4,
    VScroll = 1u << 5,
    HScroll = 1u << 6,
    // push button
    DefaultButton = 1u << 7,  // pressed by Enter when the focus is on no other push button
    Bitmap = 1u << 8,         // shows a bitmap instead of its text
    // edit
    ReadOnly = 1u << 9,
    Centred = 1u << 10,  // text centred (also for static text)
    MultiLine = 1u << 11,
    AutoHScroll = 1u << 12,
    // list box and combo box
    NoSelection = 1u << 13,
    MultiColumn = 1u << 14,
    OwnerDrawFixed = 1u << 15,  // the dialog draws the items (see Dialog::HandleDrawItem)
    Notify = 1u << 16,
    Sorted = 1u << 17,
    Editable = 1u << 18,  // combo box with an edit field
    // slider
    Vertical = 1u << 19,
    NoTicks = 1u << 20,
    // up-down
    AutoBuddy = 1u << 21,
    ArrowKeys = 1u << 22,
    // tree view
    HasButtons = 1u << 23,
    HasLines = 1u << 24,
    LinesAtRoot = 1u << 25,
    // tab control
    MultiLineTabs = 1u << 26,
};

struct UnitRect {
    int x, y, cx, cy;  // left, top, width, height in dialog units
};

struct ControlRow {
    int id;
    ControlKind kind;
    UnitRect rect;
    const char* text = "";
    std::uint32_t style = 0;
    int textLimit = 0;  // edits and editable combos: at most this many characters (0: none)
    std::vector<std::string> items{};  // list and combo boxes: initial items, in order
};

struct DialogTemplate {
    int id;
    const char* title;
    int cx, cy;  // client size in dialog units
    std::uint32_t style;
    int menuId;  // menu resource shown in the window, 0 for none
    std::vector<ControlRow> controls;
};

// The template of dialog `id`, or nullptr when there is none.
const DialogTemplate* FindDialogTemplate(int id);

// Every template of the program (for tests that check them all).
const std::vector<const DialogTemplate*>& AllDialogTemplates();

}  // namespace res

#define DIALOG_TEMPLATE(name)                                                                      \
    extern const ::res::DialogTemplate dialog_##name;                                              \
    const ::res::DialogTemplate dialog_##name =
