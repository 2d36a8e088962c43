// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog base class. A dialog is built from its template in res/ (by resource id), owns
// the controls of the template, and routes their notifications and the menu and accelerator
// commands to the handlers registered for their ids.
//
//     class CColorChoiceDlg : public ui::Dialog {
//     public:
//         CColorChoiceDlg() : Dialog(IDD_COLOR_CHOICE) {
//             HandleCommand(IDC_COLOR_WHITE, [] { BW = 0; });
//             HandleCommand(IDC_COLOR_BLACK, [] { BW = 1; });
//         }
//         bool OnInitDialog() override { GetButton(IDC_COLOR_WHITE).SetCheck(1); return true; }
//     };
//     CColorChoiceDlg dlg;
//     int code = dlg.RunModal();      // IDOK or IDCANCEL
//
// Keys: Escape sends IDCANCEL, Enter presses the focused push button or else the default
// button (IDOK), F1 asks for the help topic of the focused control (SetHelpTopics). The close
// box calls OnClose. A dialog with a menu (template menuId) shows it at the top of its window;
// client coordinates start below the menu.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "platform/Controls.h"
#include "platform/DrawContext.h"
#include "platform/Geometry.h"

namespace ui {

// A key press as the dialog's key filter sees it; key is a res::KeyCode, modifiers res::KeyModifier bits.
struct KeyStroke {
    int key = 0;
    std::uint32_t modifiers = 0;
    std::string text;  // the character typed, UTF-8 (empty for keys that type none)
};

// One item of an owner-drawn list box or combo box to be painted. The platform paints the
// whole item each time (drawEntire) on a background already filled with the window colour.
struct DrawItem {
    int controlId = 0;
    int index = -1;          // -1: the empty field of a combo box without selection
    std::intptr_t data = 0;  // the item's data
    Rect rect;               // in the context's coordinates
    bool selected = false;
    bool focused = false;
    bool drawEntire = true;
    bool selectionChanged = false;
    bool focusChanged = false;
    DrawContext* dc = nullptr;
};

class Dialog {
public:
    explicit Dialog(int templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // ---- Life ----------------------------------------------------------------------------
    // Creates the window, runs OnInitDialog, shows it modally and returns the end code.
    int RunModal();
    // Creates the window and shows it without a modal loop (tests drive it from outside);
    // EndDialog then closes the window and records the code.
    void Create();
    // Creates the dialog as a hidden child page inside control `hostId` of `parent` (0: the
    // parent's client area), at x, y pixels relative to the host; runs OnInitDialog.
    void CreateChild(Dialog& parent, int hostId, int x, int y);
    // Ends the dialog with `code` (RunModal returns it).
    void EndDialog(int code);
    bool IsOpen() const;
    int EndCode() const;  // the code EndDialog gave, -1 while running
    int TemplateId() const;

    // ---- Hooks ---------------------------------------------------------------------------
    // After the controls are made; return true to let the platform set the focus.
    virtual bool OnInitDialog() { return true; }
    virtual void OnOK() { EndDialog(1); }
    virtual void OnCancel() { EndDialog(2); }
    // The close box (or the desktop's close request).
    virtual void OnClose() { OnCancel(); }
    // After the default painting of the client area.
    virtual void OnPaint(DrawContext&) {}
    // Left button pressed in the client area, at client coordinates.
    virtual void OnLButtonDown(int /*x*/, int /*y*/) {}
    // Every key press in the dialog comes here first; change the stroke or return true to
    // swallow it. Afterwards the accelerators and the dialog's own keys get it.
    virtual bool PreTranslateKey(KeyStroke&) { return false; }
    // A key press while the client area itself has the focus (SetClientFocusable), before
    // PreTranslateKey; return true to use it. Keys without a code come with key 0 and text.
    virtual bool OnClientKey(const KeyStroke&) { return false; }
    // The tooltip of the client area at client coordinates; empty for none.
    virtual std::string ClientToolTip(int /*x*/, int /*y*/) { return {}; }
    // What screen readers say of a cell of the client area's grid (SetClientGrid), and where
    // the cell lies in client pixels.
    virtual std::string ClientCellName(int /*cell*/) { return {}; }
    virtual Rect ClientCellRect(int /*cell*/) { return {}; }

    // ---- Handlers by control id ----------------------------------------------------------
    // A button click, a menu command or an accelerator (buttons and menu items with the same
    // id share the handler). Without a handler IDOK runs OnOK and IDCANCEL OnCancel.
    void HandleCommand(int id, std::function<void()> handler);
    // The text of an edit changed (typed or set), or the user typed in a combo box's edit field.
    void HandleEditChange(int id, std::function<void()> handler);
    // The user changed the selection of a list box or combo box.
    void HandleSelChange(int id, std::function<void()> handler);
    // A combo box's list closed.
    void HandleCloseUp(int id, std::function<void()> handler);
    // A slider was let go after the mouse moved or clicked it (keys send nothing).
    void HandleSliderRelease(int id, std::function<void()> handler);
    // An arrow of an up-down control: delta -1 for the upper arrow, +1 for the lower one.
    // Return false to refuse the step.
    void HandleUpDownDelta(int id, std::function<bool(int delta)> handler);
    // A tree's selection is about to change to `next`; return false to keep the old one.
    void HandleTreeSelChanging(int id, std::function<bool(TreeItem next)> handler);
    // A tab control's selection is about to change (return false to refuse) / has changed.
    void HandleTabChanging(int id, std::function<bool()> handler);
    void HandleTabChange(int id, std::function<void()> handler);
    // Paints one item of an owner-drawn list box or combo box.
    void HandleDrawItem(int id, std::function<void(const DrawItem&)> handler);

    // ---- Controls by id ------------------------------------------------------------------
    Control GetControl(int id);
    Button GetButton(int id);
    Edit GetEdit(int id);
    ListBox GetListBox(int id);
    ComboBox GetComboBox(int id);
    Slider GetSlider(int id);
    UpDown GetUpDown(int id);
    TreeView GetTreeView(int id);
    TabControl GetTabControl(int id);
    int FocusedControlId() const;  // 0 when no control of this dialog has the focus
    // What screen readers say of controls that show no text of their own (an edit, a list, a
    // slider, a picture button), by id; with `tooltip` the name is also the tooltip.
    struct ControlName {
        int id;
        const char* name;
        const char* description;
        bool tooltip = false;
    };
    void NameControls(std::initializer_list<ControlName> names);

    // ---- The client area as a control of its own -----------------------------------------
    // Tab reaches the client area (it comes before the controls in the Tab order, the first
    // focus stays on the first control); while it has the focus, a focus
    // frame is drawn around `frame` (client pixels) over the painting, and keys go to OnClientKey.
    void SetClientFocusable(bool focusable);
    void SetClientFocus();
    // No control holds the keyboard: keys reach the window's accelerators, and the first Tab the
    // first stop of the focus chain (the client area when it takes the focus).
    void FocusNoControl();
    bool ClientHasFocus() const;
    void SetClientFocusFrame(const Rect& frame);
    // A short note in a box just below the focus frame (above it at the bottom edge), shown
    // while the client area has the focus; an empty text takes it away.
    void SetClientNote(const std::string& utf8);
    // What screen readers see of the client area: a grid (a table) of rows x columns cells
    // named by ClientCellName, itself named `name`, beside the controls.
    void SetClientGrid(int rows, int columns, const std::string& name,
                       const std::string& description);
    // The cell of the keyboard cursor: screen readers are told it has the focus whenever it
    // changes and whenever the client area gets the focus.
    void SetClientCurrentCell(int cell);
    // The client area's picture changed: screen readers hear of every cell whose name changed.
    void ClientCellsChanged();
    // Says `text` to screen readers: it becomes the name of the window's status region.
    void Announce(const std::string& text);
    // The cursor `cursorId` (a res/ cursor) while the mouse is over `area` of the client area;
    // 0 puts back the window's own cursor everywhere.
    void SetClientCursor(int cursorId, const Rect& area);
    // The cursor shown at client x, y: the id SetClientCursor gave, or 0 for the window's own.
    int ClientCursorAt(int x, int y) const;

    // ---- Window --------------------------------------------------------------------------
    void SetTitle(const std::string& utf8);
    std::string Title() const;
    void SetIcon(int iconId);
    // Outer window rectangle in screen pixels (a child page: relative to its host).
    void MoveWindow(int x, int y, int width, int height);
    Rect WindowRect() const;
    Rect ClientRect() const;  // {0, 0, width, height} of the client area
    void CenterWindow();      // on the screen (a child page: ignored)
    void Show(bool visible);
    bool IsVisible() const;
    // Paints the client area again at once (OnPaint runs).
    void RepaintNow();

    // ---- Menu ----------------------------------------------------------------------------
    // Enable (or grey) and check items of the window's menu by command id.
    void EnableMenuItem(int command, bool enabled);
    bool IsMenuItemEnabled(int command) const;
    void CheckMenuItem(int command, bool checked);
    bool IsMenuItemChecked(int command) const;

    // ---- Keyboard and help ---------------------------------------------------------------
    // Key presses that pass PreTranslateKey are looked up in this accelerator table.
    void LoadAccelerators(int tableId);
    // Context help: F1 on a control opens the help at the topic mapped to its id. Controls
    // without an entry ask the parent dialog; without any entry nothing happens.
    void SetHelpTopics(std::initializer_list<std::pair<int, int>> controlToTopic);
    int HelpTopicFor(int controlId) const;  // 0 when none

    // ---- For the platform and its tests --------------------------------------------------
    struct Impl;
    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    bool OpenTopLevel();

    std::unique_ptr<Impl> impl_;
};

}  // namespace ui
